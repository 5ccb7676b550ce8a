/*
 * Drives the game with key events in steps of equal length and records the buttons of each step,
 * from which script writes the session as commands. Playing and writing share forEachChange, so
 * both yield the same key events.
 */
#include "routes/Gamepad.h"

namespace drov::route {
namespace {

void forEachChange(Buttons from, Buttons to, const auto& visit)
{
    for (int action = 0; action < NUM_ACTIONS; ++action) {
        // The exclusive or keeps the bits that differ: from 011 to 110, bit 0 is released, bit 2
        // pressed and bit 1 left alone.
        if (const Buttons bit = button(static_cast<Action>(action)); (from ^ to) & bit)
            visit(ButtonManager::DEFAULT_KEY_CODES[action], (to & bit) != 0);
    }
}

}

void Gamepad::step(Buttons buttons)
{
    forEachChange(std::exchange(down, buttons), buttons, [](int keyCode, bool pressed) {
        pressed ? runtime().keyDown(keyCode) : runtime().keyUp(keyCode);
    });
    game.wait(STEP);
    steps.push_back(buttons);
}

void Gamepad::tap(Action action)
{
    step(button(action));
    // Without this release, a second tap would merely go on holding the button.
    step(0);
}

bool Gamepad::idleUntil(const std::function<bool()>& condition, int ms)
{
    for (; ms > 0 && !condition(); ms -= STEP)
        step(0);
    return condition();
}

std::string Gamepad::script() const
{
    std::string text;
    Buttons before = 0;
    for (auto run = steps.begin(); run != steps.end();) {
        // Equal steps in a row become one wait, three of them "wait 300".
        const auto next = std::find_if(run, steps.end(), [&](Buttons buttons) { return buttons != *run; });
        forEachChange(std::exchange(before, *run), *run, [&](int keyCode, bool pressed) {
            text += (pressed ? "down " : "up ") + std::to_string(keyCode) + '\n';
        });
        text += "wait " + std::to_string((next - run) * STEP) + '\n';
        run = next;
    }
    return text;
}

}
