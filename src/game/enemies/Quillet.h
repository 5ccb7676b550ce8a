#pragma once

#include "enemies/Trudgel.h"

namespace drov {

/// The chestnut burr that the cloud rider throws. It lands, splits and walks, and is too spiky to stomp.
class Quillet final : public Trudgel {
public:
    static constexpr State ST_BALL = "ball";
    static constexpr State ST_NEUTRAL = "neutral";

    explicit Quillet(Point thrownFrom);

    void die() override;

protected:
    void setStats() override;
    void checkState() override;
    void checkFrame() override;
};

}
