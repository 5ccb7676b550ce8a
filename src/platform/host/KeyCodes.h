#pragma once

/// The codes of the keys that code names. Digits and letters have the codes of '0' to '9' and 'A' to 'Z'.
namespace drov::KeyCodes {

constexpr int BACKSPACE = 8;
constexpr int TAB = 9;
constexpr int ENTER = 13;
constexpr int ESCAPE = 27;
constexpr int END = 35;
constexpr int HOME = 36;
constexpr int LEFT = 37;
constexpr int UP = 38;
constexpr int RIGHT = 39;
constexpr int DOWN = 40;
constexpr int DELETE = 46;

}
