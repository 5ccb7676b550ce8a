#pragma once

#include "core/Signal.h"
#include "data/Actions.h"
#include "managers/MainManager.h"

namespace drov {

/// Turns keys into actions, and hands each to whoever should have it now.
class ButtonManager final : public MainManager, public Singleton<ButtonManager> {
public:
    static constexpr KeyBindings DEFAULT_KEY_CODES{37, 39, 38, 40, 'Z', 'X', 'S', '1'};

    void initiate() override;

    const KeyBindings& keyCodes() const { return liveCodes; }

    /// Takes the keys of a saved game.
    void setKeyCodes(const KeyBindings& codes);

    /// The keys chosen so far while the buttons are being set.
    const KeyBindings& pendingKeyCodes() const { return pendingCodes; }

    /// Refuses a key that has been chosen already.
    bool chooseKey(Action action, int keyCode);
    void writeNewButtons();
    void discardTempButtons() { pendingCodes = NO_KEY_CODES; }

    /// Forgets which keys are held, so that each acts again on its next key-down.
    void relBtns() { held = {}; }

    /// Takes the controls away from the player's character.
    void relPlyrBtns();

    /// Tells the character which buttons are held, without pressing them.
    void sendPlayerBtns();

private:
    static constexpr KeyBindings NO_KEY_CODES{-1, -1, -1, -1, -1, -1, -1, -1};

    void keyDownLsr(int keyCode);
    void keyUpLsr(int keyCode);
    void pressBoundKey(Action action);
    void pressFixedKey(Action action);

    KeyBindings liveCodes = DEFAULT_KEY_CODES;
    KeyBindings pendingCodes = NO_KEY_CODES;
    std::array<bool, NUM_ACTIONS> held{};
    Connection keyDown;
    Connection keyUp;
};

inline ButtonManager& btnMngr()
{
    return ButtonManager::instance();
}

}
