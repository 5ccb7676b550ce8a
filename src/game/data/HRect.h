#pragma once

#include "core/Geometry.h"

#include <limits>
#include <string_view>

namespace drov {

class Clip;

/// Which of the receiver's own sides was touched.
enum class Side { Top, Bottom, Left, Right, Neutral };

/// A box in level coordinates. Until it is first measured it is not a number, and every test on it fails.
struct HitBounds {
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

    double hTop = UNSET;
    double hBot = UNSET;
    double hLft = UNSET;
    double hRht = UNSET;
    double hMidX = UNSET;
    double hMidY = UNSET;
    double hWidth = UNSET;
    double hHeight = UNSET;

    /// The box `local` of something that stands at (x, y). An edge through the origin comes out exact.
    static HitBounds at(double x, double y, const Rect& local)
    {
        const double left = x + local.x;
        const double top = y + local.y;
        return {top,
                y + local.bottom(),
                left,
                x + local.right(),
                left + local.width / 2,
                top + local.height / 2,
                local.width,
                local.height};
    }

    /// Edges that touch count.
    bool overlaps(const HitBounds& other) const
    {
        return hTop <= other.hBot && hBot >= other.hTop && hLft <= other.hRht && hRht >= other.hLft;
    }

    Rect boundsRect() const { return {hLft, hTop, hWidth, hHeight}; }
    const HitBounds& hitBounds() const { return *this; }
    void setHitBounds(const HitBounds& bounds) { *this = bounds; }
};

/// Follows one named rectangle of a clip from pose to pose. A frame that lacks it keeps the last shape.
class HRect : public HitBounds {
public:
    static constexpr std::string_view HIT = "hit";
    static constexpr std::string_view SECONDARY = "hit2";
    static constexpr std::string_view ATTACK = "attack";

    HRect(const Clip& owner, std::string_view name) : owner(owner), name(name) {}

    /// The measurement before the latest.
    HitBounds previous;

    /// Px added at the bottom of the drawn rectangle.
    double extraHeight = 0;

    /// Measures it as if the owner, with its flip, scale and rotation, stood at (x, y).
    void getHitPoints(double x, double y);

private:
    const Clip& owner;
    std::string_view name;
    const Rect* shape = nullptr;
    int shapeFrame = 0;
};

}
