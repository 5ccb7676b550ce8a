/*
 * Gives shots a common start, choice of targets and end. A subclass sets a shot off with launch,
 * and partners decides by origin what it may meet. It ends through confirmedHit, through
 * checkDosSides once it is wholly outside the stage, or through the timer that burst sets.
 */
#include "projectiles/Projectile.h"

#include "characters/Character.h"
#include "enemies/Enemy.h"
#include "level/Level.h"

namespace drov {
namespace {

constexpr double BURST_FOR = 50;  // ms

}

Projectile::Projectile(std::string_view clipName, Origin origin)
    : AnimatedObject(clipName, Kind::Projectile), projOrigin(origin)
{
    destroyOffScreen = true;
}

void Projectile::initiate()
{
    AnimatedObject::initiate();
    // A shot that starts in a wall must not get through it.
    if (!stopHit)
        level->collisions.checkCollisions(*this);
}

void Projectile::launch(double ahead, double above, double speed)
{
    scaleX = player->facing();
    moveTo(player->nx + facing() * ahead, player->ny - above);
    vx = facing() * speed;
}

void Projectile::burst()
{
    vx = vy = 0;
    stopHit = stopUpdate = true;
    after(BURST_FOR, [this] { destroy(); });
}

Partners Projectile::partners() const
{
    switch (projOrigin) {
    case Origin::Player: return {.enemies = true, .ground = Partners::Grounds::Bricks};
    case Origin::Enemy: return {.character = !player->takeNoDamage};
    default: return {};
    }
}

void Projectile::confirmedHit(IAttackable& target)
{
    // A shot flies on only if passThrough is set and its target has no health left; a target with
    // 1 health still stops it.
    if (!passThrough || target.health() > 0)
        destroy();
}

bool Projectile::onlyWounded(IAttackable& target)
{
    const auto* enemy = target.object().as<Enemy>();
    return enemy && !enemy->bulletProof && enemy->health() > 0;
}

void Projectile::cleanUp()
{
    AnimatedObject::cleanUp();
    level->PLAYER_PROJ_DCT.removeItem(*this);
}

void Projectile::checkDosSides()
{
    // Half the size is counted in because the origin is the centre: 20 px wide, with the stage's
    // left edge at 100, it goes once nx is below 90. Without destroyOffScreen, only the sides
    // whose own flag is set count.
    const Rect size = bounds();
    const auto leaves = [this](bool watched, bool past) { return past && (watched || destroyOffScreen); };
    if (leaves(dosTop, ny + size.height / 2 < locStg.y)
        || leaves(dosBot, ny - size.height / 2 > locStg.bottom())
        || leaves(dosLft, nx + size.width / 2 < locStg.x)
        || leaves(dosRht, nx - size.width / 2 > locStg.right()))
        destroy();
}

}
