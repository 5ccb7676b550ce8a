#pragma once

#include <string_view>

/// An area's music type, which also says what kind of place it is.
namespace drov::MusicTypes {

constexpr std::string_view OVER_WORLD = "overWorld";
constexpr std::string_view UNDER_GROUND = "underGround";
constexpr std::string_view WATER = "water";
constexpr std::string_view DUNGEON = "dungeon";
constexpr std::string_view BONUS = "bonus";
constexpr std::string_view INTRO = "intro";

}
