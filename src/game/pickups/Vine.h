#pragma once

#include "level/Cell.h"
#include "pickups/Pickup.h"

namespace drov {

/// Grows out of a block and off the top of the stage; or, in the area that it leads to, up from the
/// bottom of the stage, to carry the character in.
class Vine final : public Device {
public:
    explicit Vine(Cell cell);

    std::string vineDest;  ///< where a climb off the top leads, if anywhere
    double yStart = 0;     ///< feet below this cannot take hold

    void exitBrick(const Ground& block) override;
    void initiate() override;
    void rearm() override;

private:
    void updateStats() override;
    bool hasRisen() const override { return hTop <= targetHeight; }
    void outsideBox() override;
    void addSegment();
    void announceArrival();

    double startHeight;  ///< of its tip alone
    bool fromBox = false;
};

}
