#pragma once

#include <array>

namespace drov {

/// The eight things that a key can be bound to, in the order of the save file.
enum Action {
    ACTION_LEFT,
    ACTION_RIGHT,
    ACTION_UP,
    ACTION_DOWN,
    ACTION_JUMP,
    ACTION_ATTACK,
    ACTION_SPECIAL,
    ACTION_PAUSE,
    NUM_ACTIONS
};

using KeyBindings = std::array<int, NUM_ACTIONS>;

}
