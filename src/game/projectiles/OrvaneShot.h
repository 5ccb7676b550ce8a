#pragma once

#include "projectiles/Projectile.h"

namespace drov {

class Orvane;

/// A beam from Orvane's lantern: short at power state 1, long at 2, and at 3 a wave that passes through
/// plain ground.
class OrvaneShot final : public Projectile {
public:
    explicit OrvaneShot(Orvane& shooter);

    Partners partners() const override;
    void confirmedHit(IAttackable& target) override;
    void cleanUp() override;

private:
    /// In the order of the power states.
    enum class ShotType { ShortBeam, LongBeam, WaveBeam };

    void setDir(double speed);
    void updateStats() override;
    void hitGround(Ground& ground, Side side) override;
    void blowUp();

    Weak<Orvane> shooter;
    const ShotType shotType;
    const bool shootingUp;
    bool mirrored = false;
    double distanceFlown = 0;
    double waveAngle = 0;
    Point start;  ///< a wave swings about the line from here
};

}
