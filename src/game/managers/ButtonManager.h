#pragma once

#include "core/Signal.h"
#include "managers/MainManager.h"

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

/// Turns keys into actions, and hands each to whoever should have it now.
class ButtonManager final : public MainManager, public Singleton<ButtonManager> {
public:
    static constexpr KeyBindings DEFAULT_KEY_CODES{37, 39, 38, 40, 'Z', 'X', 'S', '1'};

    void initiate() override;

    const KeyBindings& keyCodes() const { return liveCodes; }

    /// Forgets which keys are held, so that each acts again on its next key-down.
    void relBtns() { held = {}; }

    /// Takes the controls away from the player's character.
    void relPlyrBtns();

    /// Tells the character which buttons are held, without pressing them.
    void sendPlayerBtns();

private:
    void keyDownLsr(int keyCode);
    void keyUpLsr(int keyCode);

    KeyBindings liveCodes = DEFAULT_KEY_CODES;
    std::array<bool, NUM_ACTIONS> held{};
    Connection keyDown;
    Connection keyUp;
};

inline ButtonManager& btnMngr()
{
    return ButtonManager::instance();
}

}
