#pragma once

#include "enemies/Enemy.h"

namespace drov {

/// The badger blacksmith. It paces, hops from floor to floor and throws hammers, and in the end loses
/// patience with a character who will not come.
class Krondel final : public Enemy {
public:
    static constexpr State ST_NORMAL = "normal";
    static constexpr State ST_CHASE = "chase";

    explicit Krondel(Cell cell);

    Partners partners() const override;

protected:
    void setStats() override;
    void checkState() override;
    void checkFrame() override;
    void groundBelow(Ground& ground) override;
    void stomp() override { stompOut(); }

private:
    void facePlayer();
    void pace();
    bool isChangingFloors() const;
    void jump();
    void raiseHammer();
    void throwHammer();

    double paceCenter = 0;
    bool chase = false;

    bool jumpedHigh = false;
    std::optional<double> startJumpLoc;  ///< the y of the floor that it last jumped from
    bool passThroughGround = false;
    bool cannotPassThroughGround = false;

    ObjectTimer JUMP_TMR;
    ObjectTimer HAMMER_TMR;
    ObjectTimer HAMMER_DEL_TMR;
};

}
