#pragma once

#include "pickups/Pickup.h"

// The items that come out of blocks.

namespace drov {

/// An item that sets off to the right once it is out, and turns at walls.
class RovingItem : public Pickup {
public:
    explicit RovingItem(std::string_view clipName) : Pickup(clipName) { boomerangGrabbable = true; }

    Partners partners() const override;
    void shiftHit(LevObj& other, Side side, double overlap) override;
    void groundOnSide(Ground* ground, Side side) override;

protected:
    void updateStats() override;
    void outsideBox() override;

private:
    bool touchedWall = false;
};

class Mushroom final : public RovingItem {
public:
    /// "red" is a power-up; "greenDay" and "greenNight" are an extra life.
    explicit Mushroom(std::string_view look);

    bool givesLife() const { return currentLabel() != "red"; }
    void gBounceHit() override;
};

class Star final : public RovingItem {
public:
    Star();

private:
    void updateStats() override;
    void groundAbove(Ground& ground) override { stopAtCeiling(ground); }
    void checkFrame() override;
};

class FireFlower final : public Pickup {
public:
    FireFlower();

private:
    void outsideBox() override;
    void checkFrame() override;

    std::string_view colorType;
};

}
