#pragma once

#include <string_view>

/// What the game is doing at the moment.
namespace drov::GameStates {

constexpr std::string_view LOADING = "loading";  ///< no level runs: start-up, the title screen
constexpr std::string_view CHARACTER_SELECT = "characterSelect";
constexpr std::string_view BLACK_SCREEN = "blackScreen";
constexpr std::string_view CONTINUE_SELECT = "continueSelect";
constexpr std::string_view BUILD_LEVEL = "buildLevel";
constexpr std::string_view PLAY = "play";  ///< keys reach the character and the countdown runs
constexpr std::string_view PAUSE = "pause";
constexpr std::string_view FREEZE = "freeze";               ///< a power-up, damage or a tutorial
constexpr std::string_view FREEZE_PLAYER = "freezePlayer";  ///< while the boss's bridge breaks
constexpr std::string_view WATCH = "watch";                 ///< a scripted sequence
constexpr std::string_view CLEAN_UP = "cleanUp";

}
