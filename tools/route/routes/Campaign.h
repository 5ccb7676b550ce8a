#pragma once

#include "routes/Gamepad.h"

namespace drov::route {

/// From the title screen through every level and the credits back to the title screen, with each of the
/// select screen's characters in turn. `finishLevel` plays the level that has just begun.
void playCampaign(Gamepad& pad, const std::function<void()>& finishLevel);

bool atTitleScreen();

}
