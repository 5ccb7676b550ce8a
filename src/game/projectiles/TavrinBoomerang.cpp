#include "projectiles/TavrinBoomerang.h"

#include "characters/Character.h"
#include "managers/SoundManager.h"

namespace drov {
namespace {

constexpr double UNLIMITED = std::numeric_limits<double>::infinity();
constexpr double DIAGONAL_SHARE = 0.75;   // of the speed, on each axis
constexpr double FRICTION = 0.000001;     // share of the speed left after a second
constexpr double CHANGE_DIR_SPEED = 100;  // px/s below which it turns back
constexpr double MIN_FRIC_DIST = 30;      // px from him, on one axis, within which that axis is braked
constexpr double MIN_MOVE_DIST = 80;      // px from him within which it is drawn in harder
constexpr double ACCELERATION = 2500;     // px/s² of that last pull

// Where it leaves his hand, as a share of his height.
constexpr double LEVEL_THROW_HEIGHT = 0.7;
constexpr double LOW_THROW_HEIGHT = 0.4;

}

struct TavrinBoomerang::Tuning {
    std::string_view startLabel;
    std::string_view endLabel;
    double range;  // px
    double speed;  // px/s
    double pull;   // px/s² for each px between it and him
};

const TavrinBoomerang::Tuning& TavrinBoomerang::tuningFor(int pState)
{
    static constexpr Tuning YELLOW{"yellowStart", "yellowEnd", 150, 300, 25};
    static constexpr Tuning BLUE{"blueStart", "blueEnd", UNLIMITED, 400, 60};
    return pState == Character::MAX_PS ? BLUE : YELLOW;
}

TavrinBoomerang::TavrinBoomerang()
    : Projectile("TavrinBoomerang", Origin::Player), tuning(tuningFor(player->pState))
{
    defyGrav = passThrough = onlyStuns = true;
    // He has only the one, so it must find its way back even when a teleporter leaves it far behind.
    destroyOffScreen = false;
    updateOffScreen = true;
    vxMax = vyMax = tuning.speed;
    mainAnimTmr = ANIM_FAST_TMR;
    gotoAndStop(tuning.startLabel);
    setDir();
    playSound(SoundNames::SFX_TAVRIN_BOOMERANG);
}

void TavrinBoomerang::setDir()
{
    const int down = player->upBtn ? -1 : player->dwnBtn ? 1 : 0;
    const int held = player->rhtBtn ? 1 : player->lftBtn ? -1 : 0;
    const int side = down == 0 ? player->facing() : held;

    const double speed = side != 0 && down != 0 ? DIAGONAL_SHARE * tuning.speed : tuning.speed;
    vx = side * speed;
    vy = down * speed;

    const double rise = down < 0 ? 1 : down == 0 ? LEVEL_THROW_HEIGHT : side != 0 ? LOW_THROW_HEIGHT : 0;
    start = {player->nx + side * player->hWidth / 2, player->ny - rise * player->height()};
    moveTo(start.x, start.y);
}

Partners TavrinBoomerang::partners() const
{
    return {.character = true, .enemies = true, .pickups = true};
}

void TavrinBoomerang::updateStats()
{
    if (player->cState == Character::ST_PIPE) {
        stopUpdate = stopHit = stopAnim = true;
        return;
    }
    Projectile::updateStats();

    if (!followPlayer && std::hypot(nx - start.x, ny - start.y) > tuning.range)
        slowDown();
    if (followPlayer) {
        const Point gap{player->hMidX - nx, player->hMidY - ny};
        const bool near = std::hypot(gap.x, gap.y) < MIN_MOVE_DIST;
        vx = homed(vx, gap.x, near);
        vy = homed(vy, gap.y, near);
    }
}

void TavrinBoomerang::slowDown()
{
    vx = slowed(vx, FRICTION);
    vy = slowed(vy, FRICTION);
    if (std::max(std::abs(vx), std::abs(vy)) < CHANGE_DIR_SPEED)
        changeDir();
}

void TavrinBoomerang::changeDir()
{
    if (std::exchange(followPlayer, true))
        return;
    vx = -vx;
    vy = -vy;
}

/// The speed on one axis after a step of homing. The braking keeps it from circling him.
double TavrinBoomerang::homed(double speed, double gap, bool near) const
{
    speed += gap * tuning.pull * dt;
    if (std::abs(gap) <= MIN_FRIC_DIST)
        speed = slowed(speed, FRICTION);
    if (near && gap != 0)
        speed += std::copysign(ACCELERATION * dt, gap);
    return speed;
}

void TavrinBoomerang::drawObj()
{
    Projectile::drawObj();
    for (Pickup& item : GRABBED_ITEMS_DCT) {
        item.nx = x;
        item.ny = y + item.height() / 2;
        item.moveTo(item.nx, item.ny);
    }
}

void TavrinBoomerang::checkLoc()
{
    const auto [stageX, stageY] = localToGlobal({});
    if (stageY - hHeight / 2 <= 0 || stageY + hHeight / 2 >= STAGE_HEIGHT || stageX - hWidth / 2 <= 0
        || stageX + hWidth / 2 >= STAGE_WIDTH)
        changeDir();
}

void TavrinBoomerang::checkFrame()
{
    loop(tuning.startLabel, tuning.endLabel);
}

void TavrinBoomerang::hitEnemy(Enemy&, Side)
{
    changeDir();
    playSound(SoundNames::SFX_TAVRIN_HIT_ENEMY);
}

void TavrinBoomerang::hitPickup(Pickup& item)
{
    if (!item.boomerangGrabbable || item.destroyed)
        return;
    GRABBED_ITEMS_DCT.addItem(item);
    item.stopHit = true;
}

void TavrinBoomerang::hitCharacter(Character& tavrin, Side)
{
    if (!followPlayer)
        return;
    destroy();
    for (Pickup& item : GRABBED_ITEMS_DCT)
        tavrin.hit(item, Side::Neutral);
    GRABBED_ITEMS_DCT.clear();
}

void TavrinBoomerang::cleanUp()
{
    Projectile::cleanUp();
    sndMngr().removeSnd(SoundNames::SFX_TAVRIN_BOOMERANG);
    for (Pickup& item : GRABBED_ITEMS_DCT) {
        if (!item.destroyed)
            item.destroy();
    }
}

}
