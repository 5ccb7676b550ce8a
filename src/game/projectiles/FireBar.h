#pragma once

#include "level/Cell.h"
#include "projectiles/Projectile.h"

namespace drov {

/// A chain of flames that turns about the centre of its cell. Only their solid pixels hurt.
class FireBar final : public Projectile {
public:
    explicit FireBar(Cell cell);

    bool covers(const Rect& area) override;
    bool staysWithArea() const override { return true; }

protected:
    void updateStats() override;
    void animate(AnimClock clock) override;

private:
    const bool clockwise;
};

}
