#pragma once

#include "core/Random.h"
#include "routes/Compass.h"
#include "routes/Gamepad.h"

namespace drov::route {

/// Where the running level's player is.
Compass::Place whereabouts();

/// A player who knows roughly where to go and otherwise guesses. Each has a temper of its own.
class Improviser {
public:
    Improviser(const Compass& compass, std::uint32_t seed);

    /// The buttons for the next step.
    Buttons choose(Buttons held);

private:
    void steer();
    bool wantsJump(bool held);
    bool wantsAttack(bool held);

    const Compass& compass;
    Random random;

    double resolve;    ///< how likely it heads the right way
    double jumpiness;  ///< how likely it jumps for no reason
    double letGo;      ///< how likely it cuts a jump short
    double fury;       ///< how likely it attacks
    int patience;      ///< steps that it waits before it sets off

    int direction = 0;
    int stepsToGo = 0;
};

}
