#pragma once

#include "data/HRect.h"

#include <vector>

namespace drov {

class AnimatedObject;
class Ground;
class LevObj;

/// The narrow phase: decides whether two objects touch and on which sides, and tells both.
class HitTester {
public:
    void hTest(AnimatedObject& first, AnimatedObject& second);
    void hTest(AnimatedObject& object, Ground& ground);

    /// Decides the corners that the object ran into, now that its other ground contacts have moved it.
    void resolveCorners(AnimatedObject& object);

private:
    void animObjHitTest(AnimatedObject& a, AnimatedObject& b);
    void multipleHRectHitTest(AnimatedObject& a, AnimatedObject& b);
    bool secondRectTest(AnimatedObject& owner, AnimatedObject& other);

    void checkLastHitPoints(AnimatedObject& a, const HitBounds& aWas, LevObj& b, const HitBounds& bWas);
    void cornerFromAbove(AnimatedObject& a, LevObj& b, Side sideways);
    void calcAxis(AnimatedObject& a, LevObj& b, Side upright, Side sideways);

    std::vector<Ground*> gHitArr;
};

}
