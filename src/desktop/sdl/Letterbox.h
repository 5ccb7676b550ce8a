#pragma once

#include "assets/Image.h"

namespace drov {

/// Where the stage sits in a window: enlarged by the largest whole multiple that fits, and centred, with
/// bars around it. All sizes are in pixels.
struct Letterbox {
    int multiple = 1;
    int left = 0;
    int top = 0;
    int width = 0;   ///< of the enlarged stage
    int height = 0;  ///< of the enlarged stage

    /// At least 1, even in a window too small for the stage, which then loses its right and bottom.
    static Letterbox fit(int windowWidth, int windowHeight, int stageWidth, int stageHeight);

    /// The stage pixel under a window pixel; outside the stage when the window pixel is on a bar.
    void toStage(int& x, int& y) const;

    /// Draws `picture`, a stage, into 32-bit `pixels` of the window's size, `pitch` of them a row, leaving
    /// the bars as they are.
    void draw(const Image& picture, std::uint32_t* pixels, int pitch, int windowWidth,
              int windowHeight) const;
};

}
