#pragma once

#include "projectiles/Projectile.h"

namespace drov {

/// A gout of lava that rests out of sight below the stage, and now and then leaps. Its cell gives only its x.
class LavaFireBall final : public Projectile {
public:
    LavaFireBall();

    void initiate() override;
    void rearm() override;
    bool staysWithArea() const override { return true; }

protected:
    void updateStats() override;

private:
    void submerge();
    void rest();
    void leap();

    ObjectTimer waitTmr;
};

}
