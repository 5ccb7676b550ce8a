/*
 * Holds the screen's dimensions as compile-time constants, usable in constant expressions.
 */
#pragma once

namespace drov::ScreenSize {

constexpr int SCREEN_WIDTH = 512;
constexpr int SCREEN_HEIGHT = 480;

}
