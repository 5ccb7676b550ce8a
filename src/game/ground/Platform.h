#pragma once

#include "ground/Ground.h"

#include <optional>
#include <span>

namespace drov {

class Scenery;

/// A ground piece that moves. Its origin is the middle of its top.
class Platform final : public Ground {
public:
    /// What those that stand on it take over.
    struct Motion {
        double vy = 0;
        std::optional<double> ny;  ///< where its top will be in the next tick
        std::optional<double> dx;  ///< how far it will move in the next tick
        bool falling = false;
    };

    explicit Platform(Cell cell);

    HitBounds last;           ///< its box before it last moved
    double pullyCornerX = 0;  ///< its cell's x, which it shares with its wheel

    void initiate() override;
    void setColPoints() override;
    void updateGround() override;
    int layer() const override { return Layer::PLATFORMS; }

    Motion motionForRiders() const;

    /// The character has landed on it in this tick.
    void setCharOnPlat();

    // Pulleys: PlatformPulley.cpp

    bool hangsOnRope() const { return platType == PlatType::Pully; }

    /// Finds its wheel among the area's, and hangs its rope from it.
    void getPartnerStep1(std::span<Scenery* const> corners);

    /// Finds its partner, once all have found their wheels.
    void getPartnerStep2();

    /// Slows a pair that nobody rides.
    void updatePully();

private:
    enum class PlatType {
        ConstantRise,
        ConstantFall,
        Cloud,
        WaveHorizontal,
        WaveVertical,
        StepFall,
        Pully,
        Falling,
        Still
    };

    static PlatType typeOf(Cell cell);

    void enlist() override;
    void moveLift(double speed);
    void drift();

    void sinkUnderRider();
    void movePartner();
    void stretchRope();
    void pullyFall();

    PlatType platType;
    double vy = 0;
    double dx = 0;
    double waveAngle = 0;
    Point center;
    bool active = false;  ///< the cloud has set off
    bool charOnPlat = false;

    Weak<Platform> partner;
    Weak<Scenery> pullyRope;
    double partnerX = 0;
    double yMin = 0;
    double yMax = 0;
    double ropeAtStart = 0;
    bool atBottom = false;
    bool moved = false;  ///< by its partner, in this tick
};

}
