#pragma once

#include "sound/SoundNames.h"

namespace drov::MessageBoxSounds {

constexpr std::string_view SN_CHANGE_SELECTION = SoundNames::SFX_PELKO_FIREBALL;
constexpr std::string_view SN_CANCEL_ITEM = SoundNames::SFX_GAME_HIT_CEILING;
constexpr std::string_view SN_CHOOSE_ITEM = SoundNames::SFX_GAME_COIN;
constexpr std::string_view SN_START_NEW_GAME = SoundNames::SFX_GAME_POWER_UP;

}
