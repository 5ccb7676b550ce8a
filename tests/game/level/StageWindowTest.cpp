/*
 * Compares the size of drawings with the margins beyond the view within which things are shown. It
 * goes through each frame of three clips, since a single wide frame is enough to pop up in plain
 * sight.
 */
#include "graphics/Scenery.h"
#include "support/Playtest.h"

#include <gtest/gtest.h>

using namespace drov;

TEST(StageWindow, NoDrawingIsSoWideThatItAppearsOrVanishesInView)
{
    const Playtest game;
    const struct {
        const char* clip;
        double left, right;
    } windows[] = {{"Scenery", Scenery::WINDOW_LEFT, Scenery::WINDOW_RIGHT},
                   {"Ground", Ground::WINDOW_LEFT, Ground::WINDOW_RIGHT},
                   {"Platform", Ground::WINDOW_LEFT, Ground::WINDOW_RIGHT}};
    for (const auto& window : windows) {
        const auto clip = create<Clip>(window.clip);
        for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
            clip->gotoAndStop(frame);
            // Bounds are measured from the clip's origin. With a left margin of 100, a drawing may
            // reach at most 100 to the right of its origin, or it would vanish while still in
            // view.
            EXPECT_LE(clip->bounds().right(), window.left) << clip->currentLabel();
            EXPECT_LE(-clip->bounds().x, window.right) << clip->currentLabel();
        }
    }
}
