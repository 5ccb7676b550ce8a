/*
 * Builds a theme from its name by trying each pairing of area kind and land until one spells that
 * name. The kind supplies the colours, the land only the name, and both end up as a list of braced
 * words that fill later replaces in any text.
 */
#include "levels/Theme.h"

#include "levels/CellText.h"

#include <cctype>

namespace drov::pack::levels {

namespace {

constexpr const char* LANDS[] = {"orchard", "tide", "fen", "canyon", "fern", "frost", "aqueduct", "foundry"};

struct AreaKind {
    std::string_view prefix;
    const char *stone, *coin, *shell, *beetle, *life, *metal;
};

// The row with the empty prefix serves the bare land names such as "orchard".
constexpr AreaKind KINDS[] = {
    {"", "Brown", "Brown", "Green", "Black", "Day", "Pink"},
    {"sky", "Brown", "Brown", "Green", "Black", "Day", "Pink"},
    {"cave", "Blue", "Blue", "Blue", "Blue", "Night", "Gray"},
    {"sea", "Blue", "Water", "Green", "Blue", "Night", "Gray"},
    {"castle", "Gray", "Gray", "Blue", "Gray", "Night", "Gray"},
};

std::string capitalised(std::string word)
{
    word[0] = static_cast<char>(std::toupper(word[0]));
    return word;
}

}

std::optional<Theme> Theme::named(std::string_view name)
{
    for (const AreaKind& kind : KINDS)
        for (const char* land : LANDS) {
            // "cave" and "fen" give "caveFen"; the match is exact, so "cavefen" is no theme.
            const std::string theme =
                kind.prefix.empty() ? land : std::string(kind.prefix) + capitalised(land);
            if (theme == name)
                return Theme{theme,
                             {{"{theme}", theme},
                              {"{Theme}", capitalised(theme)},
                              {"{Stone}", kind.stone},
                              {"{Coin}", kind.coin},
                              {"{Shell}", kind.shell},
                              {"{Beetle}", kind.beetle},
                              {"{Life}", kind.life},
                              {"{Rope}", kind.metal}}};
        }
    return std::nullopt;
}

std::string Theme::fill(std::string text) const
{
    // Words are case-sensitive: for caveFen, {theme} becomes "caveFen" and {Theme} becomes
    // "CaveFen".
    for (const auto& [word, value] : words)
        replaceAll(text, word, value);
    return text;
}

}
