#pragma once

#include "harness/Harness.h"
#include "managers/ButtonManager.h"

namespace drov::route {

/// The buttons that are held, a bit for each `Action`.
using Buttons = std::uint8_t;

constexpr Buttons button(Action action)
{
    return static_cast<Buttons>(1U << action);
}

/// Plays the game in steps that a person could keep up with, and writes down what it does.
class Gamepad {
public:
    static constexpr int STEP = 100;  ///< ms

    explicit Gamepad(Harness& game) : game(game) {}

    Buttons held() const { return down; }

    /// Holds these buttons, and no others, for one step.
    void step(Buttons buttons);
    void tap(Action action);

    /// Steps with no button held until the condition holds, for at most that many ms.
    bool idleUntil(const std::function<bool()>& condition, int ms);

    /// The driver commands that do the same again.
    std::string script() const;

private:
    Harness& game;
    Buttons down = 0;
    std::vector<Buttons> steps;
};

}
