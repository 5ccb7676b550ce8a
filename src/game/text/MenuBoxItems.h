/*
 * Keeps the labels of menu rows and box answers in one place, so that the code that shows a choice
 * and the code that recognises it can share the same constant.
 */
#pragma once

#include <string_view>

/// The rows of the menus and the answers of the two-choice boxes.
namespace drov::MenuBoxItems {

constexpr std::string_view NEW_GAME = "new game";
constexpr std::string_view LOAD_GAME = "load game";
constexpr std::string_view RESUME_GAME = "resume game";
constexpr std::string_view SAVE_GAME = "save game";
constexpr std::string_view PLAY_NEW_VERSION = "play new version";
constexpr std::string_view SET_BUTTONS = "set buttons";
// On and off are two different labels, so code that compares labels has to know both.
constexpr std::string_view TUTORIALS_ON = "tutorials on";
constexpr std::string_view TUTORIALS_OFF = "tutorials off";
constexpr std::string_view GAME_PAD_INFO = "game pad info";

constexpr std::string_view OKAY = "okay";
constexpr std::string_view CANCEL = "cancel";
constexpr std::string_view YES = "yes";
constexpr std::string_view NO = "no";

}
