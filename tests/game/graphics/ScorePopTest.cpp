#include "graphics/ScorePop.h"
#include "data/ScoreValue.h"
#include "level/Level.h"
#include "support/Playtest.h"

#include <gtest/gtest.h>

using namespace drov;

namespace {

bool light(Argb c)
{
    return (c >> 16 & 0xFF) >= 0xA0 && (c >> 8 & 0xFF) >= 0xA0 && (c & 0xFF) >= 0xA0;
}

bool dark(Argb c)
{
    return (c >> 16 & 0xFF) < 0x40 && (c >> 8 & 0xFF) < 0x40 && (c & 0xFF) < 0x40;
}

}

// The points must read over a white cloud as over a dark wall: light ink, and dark on every side of it.
// The ink stays as large as it always was, centred a little left of where the points were won.
TEST(ScorePop, ItsInkIsOutlinedAllRoundAndKeepsItsSize)
{
    const struct {
        int points;
        Rect ink;  // stage px from where the points were won
    } cases[] = {{100, {-12, -6, 22, 10}},  {200, {-12, -6, 22, 10}},
                 {1000, {-16, -6, 30, 10}}, {5000, {-16, -6, 30, 10}},
                 {8000, {-16, -6, 30, 10}}, {ScoreValue::EARN_NEW_LIFE_NUM_VAL, {-21, -9, 40, 14}}};
    for (const auto& c : cases) {
        Playtest game({"P   ", "####"});
        ScorePop& pop = game.level().spawn<ScorePop>(c.points, Point{256, 200}, ScorePop::Pace::Normal);
        game.wait(Harness::FRAME);
        pop.visible = false;
        const Image before = runtime().picture();
        pop.visible = true;
        const Image& after = runtime().picture();
        const Point at = pop.localToGlobal({});

        const auto drawn = [&](int x, int y) { return after.at(x, y) != before.at(x, y); };
        int left = after.width, top = after.height, right = -1, bottom = -1;
        int unframed = 0;
        for (int y = 1; y + 1 < after.height; ++y) {
            for (int x = 1; x + 1 < after.width; ++x) {
                if (!drawn(x, y) || !light(after.at(x, y)))
                    continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                    const Argb side = after.at(x + dx, y + dy);
                    unframed += !(drawn(x + dx, y + dy) && (light(side) || dark(side)));
                }
            }
        }
        EXPECT_EQ(unframed, 0) << c.points;
        const Rect ink{left - at.x, top - at.y, right - left + 1.0, bottom - top + 1.0};
        EXPECT_TRUE(ink == c.ink) << c.points << ": " << ink.x << " " << ink.y << " " << ink.width << " "
                                  << ink.height;
    }
}
