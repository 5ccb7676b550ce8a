/*
 * Checks the box that encloses a rectangle after it was mirrored or turned.
 */
#include "core/Geometry.h"

#include <gtest/gtest.h>

using namespace drov;

TEST(Geometry, BoundingBoxFollowsFlipAndRotation)
{
    const Rect box{2, -10, 4, 10};
    EXPECT_EQ(Matrix::placement(100, 50, -1, 1) * box, (Rect{94, 40, 4, 10}));

    // A quarter turn sends (x, y) to (-y, x); the tolerance absorbs the rounding of sine and
    // cosine.
    const Rect turned = Matrix::placement(0, 0, 1, 1, 90) * box;
    EXPECT_NEAR(turned.x, 0, 1e-9);
    EXPECT_NEAR(turned.y, 2, 1e-9);
    EXPECT_NEAR(turned.width, 10, 1e-9);
    EXPECT_NEAR(turned.height, 4, 1e-9);
}
