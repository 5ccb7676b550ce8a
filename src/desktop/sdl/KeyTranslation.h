#pragma once

#include <SDL_keyboard.h>
#include <optional>

namespace drov {

/// The game's code for a key; none for a key that the game has no name for.
std::optional<int> keyCodeOf(const SDL_Keysym& key);

}
