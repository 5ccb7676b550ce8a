#pragma once

#include "main/AnimatedObject.h"

namespace drov {

/// Base of what the character collects or sets off by touch. What then happens is the character's business.
class Pickup : public AnimatedObject {
public:
    explicit Pickup(std::string_view clipName);

    bool boomerangGrabbable = false;

    /// Starts to rise out of the block.
    virtual void exitBrick(const Ground& block);

    Partners partners() const override;

protected:
    double riseSpeed = 40;    ///< px/s
    double targetHeight = 0;  ///< the y at which the rise is over
    bool inBox = false;

    void updateStats() override;
    virtual bool hasRisen() const { return hBot <= targetHeight; }
    virtual void outsideBox();
};

/// A fixed part of a level's machinery, which is never collected.
class Device : public Pickup {
public:
    explicit Device(std::string_view clipName) : Pickup(clipName) { defyGrav = stopAnim = true; }

    Partners partners() const override { return {.character = true}; }
};

/// The door at the end of a level.
class LevelExit final : public Device {
public:
    LevelExit() : Device("LevelExit") {}
};

}
