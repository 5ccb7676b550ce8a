#pragma once

#include "enemies/Enemy.h"
#include "utils/CustomDictionary.h"

namespace drov {

/// The owl on the storm cloud. It swings to and fro above the character, keeps up with a long run, and
/// throws burrs until the character has left its zone behind.
class Nimbrel final : public Enemy {
public:
    static constexpr State ST_NEUTRAL = "neutral";
    static constexpr State ST_WAIT = "wait";  ///< for one of its burrs to go

    explicit Nimbrel(double zoneEndX);

    Partners partners() const override { return FREE_ROAMING; }
    bool staysWithArea() const override { return false; }

protected:
    void setStats() override;
    void checkState() override;
    void stomp() override { stompOut(); }
    void stunAtk() override;

private:
    void leave();
    void holdWithinEdges();
    void enter();
    void checkFollowKeys();
    void follow();
    void hover();

    void hide();
    void throwQuillet();

    const double zoneEndX;
    bool withinBoundaries = false;  ///< it has come far enough in from the right edge
    bool followPlayer = false;
    int followDir = 0;  ///< 1 is right and -1 is left

    WeakDictionary<Enemy> QUILLET_DCT;
    ObjectTimer START_FOLLOW_DEL_TMR;
    ObjectTimer hideTmr;
    ObjectTimer throwTmr;
};

}
