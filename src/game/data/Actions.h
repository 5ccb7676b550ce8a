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

/// Every key has a code from 0 to this, named or not. A key can be bound, and saved, only if its code is one.
constexpr int LAST_KEY_CODE = 255;

constexpr bool isKeyCode(int code)
{
    return code >= 0 && code <= LAST_KEY_CODE;
}

}
