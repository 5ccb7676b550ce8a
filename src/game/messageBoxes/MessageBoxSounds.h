/*
 * Names sound effects by what happens in a box, so that the boxes do not refer to particular
 * clips. The first group covers menus and questions, the second the key settings.
 */
#pragma once

#include "sound/SoundNames.h"

namespace drov::MessageBoxSounds {

// The same clip as `SN_SB_ATTACK`. Each alias can be pointed elsewhere without touching the other.
constexpr std::string_view SN_CHANGE_SELECTION = SoundNames::SFX_PELKO_FIREBALL;
// Played when a question gets its negative answer.
constexpr std::string_view SN_CANCEL_ITEM = SoundNames::SFX_GAME_HIT_CEILING;
constexpr std::string_view SN_CHOOSE_ITEM = SoundNames::SFX_GAME_COIN;
constexpr std::string_view SN_START_NEW_GAME = SoundNames::SFX_GAME_POWER_UP;

// A new key has been taken for that action.
constexpr std::string_view SN_SB_LEFT = SoundNames::SFX_GAME_NEW_LIFE;
constexpr std::string_view SN_SB_RIGHT = SoundNames::SFX_GAME_KICK_SHELL;
constexpr std::string_view SN_SB_UP = SoundNames::SFX_GAME_BRICK_BREAK;
constexpr std::string_view SN_SB_DOWN = SoundNames::SFX_GAME_PIPE;
constexpr std::string_view SN_SB_JUMP = SoundNames::SFX_PELKO_JUMP_SMALL;
constexpr std::string_view SN_SB_ATTACK = SoundNames::SFX_PELKO_FIREBALL;
constexpr std::string_view SN_SB_SPECIAL = SoundNames::SFX_GAME_CANON;
constexpr std::string_view SN_SB_PAUSE = SoundNames::SFX_GAME_PAUSE;

}
