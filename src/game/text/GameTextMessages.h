/*
 * Holds the closing messages and the credits as fixed text, with markers that have to be replaced
 * before the text is shown.
 */
#pragma once

#include <string_view>

/// What is written on the screen at the end of a castle.
namespace drov::GameTextMessages {

// Must stay identical to the marker inside `THANK_YOU`, or a replacement finds nothing and the
// marker itself is shown.
constexpr std::string_view THANK_YOU_REPLACE_STR = "CHAR_NAME";
constexpr std::string_view THANK_YOU = "Thank you CHAR_NAME!";
constexpr std::string_view ANOTHER_CASTLE = "The one you seek is held farther on!";
constexpr std::string_view QUEST_IS_OVER = "Your quest is over.";

// In a raw string each line break and blank line of the source is part of the text, so reindenting
// it would change the credits.
constexpr std::string_view CREDITS = R"(- Created by -
Morrowick

- You have been playing -
Drovanta
(2026, Morrowick)

- Those who stood in the way -

Trudgel (grumpy, well trodden)
Carapo (shy, travels far)
Beetle (ironclad, unhurried)
Quillet (ripe, no hugs)
Nimbrel (wise, stormy)
Gillop (small, all teeth)
Tentrel (bright, clingy)
Krondel (busy, loses tools)
Piranha (rooted, snappish)
Rocketo (festive, early)
Gravok (hot, bad at bridges)
Hammer (heavy, airborne)
Furnace Breath (long, rude)
Lava Ball (up, then down)
Fire Bar (punctual, dizzy)

- Those who went anyway -
Pelko
Tavrin
Dusko
Zintar
Orvane
Morlac
Jurok

All rights stay with their holders.

No profit is made from this game. It was made for the love of running to the right and jumping over things.

Thank you for playing
Drovanta

)";

// Occurs only in `CREDITS_TAIL`; the variant without an address needs no replacement.
constexpr std::string_view ADDRESS_REPLACE_STR = "MAKER_ADDRESS";
constexpr std::string_view CREDITS_TAIL = "A game by Morrowick\nMAKER_ADDRESS";
constexpr std::string_view CREDITS_TAIL_WITHOUT_ADDRESS = "A game by\nMorrowick";

}
