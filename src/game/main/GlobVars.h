#pragma once

#include "data/ScreenSize.h"

namespace drov {

constexpr int STAGE_WIDTH = ScreenSize::SCREEN_WIDTH;
constexpr int STAGE_HEIGHT = ScreenSize::SCREEN_HEIGHT;
constexpr int TILE_SIZE = 32;

constexpr double LOOP_TMR_INT = 1000.0 / 60;  ///< ms between the steps of everything that moves
constexpr double DT_MAX = 0.045;              ///< s; no step is longer, however late it comes

}
