#include "sdl/Letterbox.h"

#include <gtest/gtest.h>

namespace drov {
namespace {

TEST(Letterbox, TakesTheLargestWholeMultipleAndCentresIt)
{
    struct Case {
        int windowWidth, windowHeight;
        Letterbox expected;
    };
    for (const Case& c : {
             Case{1024, 960, {2, 0, 0, 1024, 960}},
             Case{1200, 700, {1, 344, 110, 512, 480}},  // not tall enough for two
             Case{1600, 1000, {2, 288, 20, 1024, 960}},
             Case{300, 200, {1, 0, 0, 512, 480}},  // too small even for one
         }) {
        const Letterbox box = Letterbox::fit(c.windowWidth, c.windowHeight, 512, 480);
        EXPECT_EQ(std::tie(box.multiple, box.left, box.top, box.width, box.height),
                  std::tie(c.expected.multiple, c.expected.left, c.expected.top, c.expected.width,
                           c.expected.height))
            << c.windowWidth << 'x' << c.windowHeight;
    }
}

TEST(Letterbox, PutsWindowPixelsInStagePixelsAndTheBarsOutside)
{
    const Letterbox box = Letterbox::fit(1600, 1000, 512, 480);
    struct Case {
        int x, y, stageX, stageY;
    };
    for (const Case& c : {Case{288, 20, 0, 0}, Case{289, 21, 0, 0}, Case{290, 22, 1, 1},
                          Case{1311, 979, 511, 479}, Case{287, 19, -1, -1}, Case{1312, 980, 512, 480}}) {
        int x = c.x;
        int y = c.y;
        box.toStage(x, y);
        EXPECT_EQ(std::pair(x, y), std::pair(c.stageX, c.stageY)) << c.x << ',' << c.y;
    }
}

/// A 3 × 2 stage drawn twice as large into a window with a bar on every side, or cut off by a small one.
TEST(Letterbox, DrawsEachStagePixelAsASquareAndLeavesTheBars)
{
    Image stage(3, 2);
    stage.pixels = {1, 2, 3, 4, 5, 6};
    constexpr std::uint32_t BAR = 9;
    const auto drawn = [&](int width, int height, int pitch) {
        std::vector<std::uint32_t> window(static_cast<std::size_t>(pitch * height), BAR);
        Letterbox::fit(width, height, 3, 2).draw(stage, window.data(), pitch, width, height);
        return window;
    };

    // A pitch longer than the width, as a desktop may give, whose extra pixels stay as they were.
    EXPECT_EQ(drawn(8, 6, 9), (std::vector<std::uint32_t>{
                                  9, 9, 9, 9, 9, 9, 9, 9, 9,  //
                                  9, 1, 1, 2, 2, 3, 3, 9, 9,  //
                                  9, 1, 1, 2, 2, 3, 3, 9, 9,  //
                                  9, 4, 4, 5, 5, 6, 6, 9, 9,  //
                                  9, 4, 4, 5, 5, 6, 6, 9, 9,  //
                                  9, 9, 9, 9, 9, 9, 9, 9, 9,  //
                              }));
    EXPECT_EQ(drawn(2, 1, 2), (std::vector<std::uint32_t>{1, 2}));
}

}
}
