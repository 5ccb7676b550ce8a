#pragma once

#include "enemies/Enemy.h"

namespace drov {

/// The toothy minnow. It passes through ground and other enemies.
class Gillop : public Enemy {
public:
    Partners partners() const override { return FREE_ROAMING; }

protected:
    static constexpr int RED = 1;
    static constexpr int GRAY = 3;

    Gillop(int health, int color);

    void checkFrame() override { loop("swimStart", "swimEnd"); }
};

/// In the sea it swims left from somewhere near its cell, straight or in a slow wave.
class SwimmingGillop final : public Gillop {
public:
    explicit SwimmingGillop(Cell cell);

    void initiate() override;

protected:
    void updateStats() override;

private:
    static int colorFor(Cell cell);

    double yWaveMid = 0;
};

/// On land it leaps up from below the stage, the way the character is going.
class FlyingGillop final : public Gillop {
public:
    FlyingGillop();

    void initiate() override;
    void die() override;
    bool staysWithArea() const override { return false; }

protected:
    void stomp() override;

private:
    double leapSpeed() const;
};

}
