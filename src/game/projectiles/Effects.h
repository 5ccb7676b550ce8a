#pragma once

#include "projectiles/Projectile.h"

// Small things that fly, to be seen and to touch nothing.

namespace drov {

/// Rises from the character under water.
class Bubble final : public Projectile {
public:
    Bubble();

private:
    void updateStats() override;
};

/// Bursts over the mill, and is followed by the next.
class Firework final : public Projectile {
public:
    explicit Firework(Point position);

    void cleanUp() override;

private:
    void checkFrame() override;
};

/// Jumps up spinning, and turns into its points. Whoever makes it counts the coin.
class FlyingCoin final : public Projectile {
public:
    /// It is drawn behind the ground until it has risen above `coverTop`.
    FlyingCoin(Point start, double coverTop);

    static std::shared_ptr<FlyingCoin> outOfBlock(const LevObj& block);
    static std::shared_ptr<FlyingCoin> inPlaceOf(const LevObj& coin);

private:
    void updateStats() override;
    void checkFrame() override;

    double coverTop;
    double endY;
};

/// One quarter of a broken brick.
class BrickPiece final : public Projectile {
public:
    BrickPiece(std::string_view color, Point brickCorner, int column, int row);

private:
    void animate(AnimClock clock) override;
};

}
