#pragma once

#include "data/Actions.h"

#include <string>

namespace drov::KeyCodeToString {

/// The key's name as the player reads it; "N/A" for a code that no key has.
std::string convertKeyCode(int keyCode);

/// The text with "LFT_BTN" and the seven other placeholders replaced by the names of these keys.
std::string withKeyNames(std::string text, const KeyBindings& keyCodes);

}
