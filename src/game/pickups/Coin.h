/*
 * Loops the frames from startFrame to endFrame until gBounceHit() puts a flying coin in its place.
 */
#pragma once

#include "level/Cell.h"
#include "pickups/Pickup.h"

namespace drov {

class Coin final : public Pickup {
public:
    explicit Coin(Cell cell);

    void gBounceHit() override;

private:
    void checkFrame() override;

    int startFrame;
    int endFrame;
};

}
