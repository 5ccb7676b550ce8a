/*
 * Fires a beam level from the player and, when a hit is confirmed, replaces it with four pieces
 * that fly apart diagonally. The pieces are of neutral origin, so the base gives them no partners
 * and they touch nothing. Each one ends itself after a fixed vertical distance.
 */
#include "projectiles/TavrinSwordProjectile.h"

#include "customClasses/MCAnimator.h"
#include "data/DamageValue.h"
#include "level/Level.h"
#include "sound/SoundNames.h"

namespace drov {
namespace {

constexpr double BEAM_SPEED = 500;  // px/s
constexpr double X_OFFSET = 21;     // px ahead of him
constexpr double Y_OFFSET = 13;     // px above his feet

constexpr std::array<Point, 4> PIECE_DIRECTIONS{{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};
constexpr double PIECE_SPEED = 115;      // px/s on each axis
constexpr double START_POS_OFFSET = 10;  // px on each axis
constexpr double MAX_Y_DIST = 40;        // px

}

TavrinSwordProjectile::TavrinSwordProjectile() : Projectile("TavrinSwordProjectile", Origin::Player)
{
    defyGrav = enemyStunner = true;
    damageAmt = DamageValue::TAVRIN_SHOOTING_SWORD;
    mainAnimTmr = ANIM_FAST_TMR;
    launch(X_OFFSET, Y_OFFSET, BEAM_SPEED);
    playSound(SoundNames::SFX_TAVRIN_SHOOT_SWORD);
}

// The base's version is not called, so the beam ends at its first confirmed hit, whatever health
// the target has left.
void TavrinSwordProjectile::confirmedHit(IAttackable& target)
{
    for (const Point direction : PIECE_DIRECTIONS)
        level->spawn<TavrinSwordProjectileExplosion>(*this, direction);
    if (onlyWounded(target))
        playSound(SoundNames::SFX_TAVRIN_HIT_ENEMY);
    destroy();
}

void TavrinSwordProjectile::checkFrame()
{
    MCAnimator::wrap(*this, "start", "end");
}

TavrinSwordProjectileExplosion::TavrinSwordProjectileExplosion(const TavrinSwordProjectile& beam,
                                                               Point direction)
    : Projectile("TavrinSwordProjectileExplosion", Origin::Neutral),
      startY(beam.ny + direction.y * START_POS_OFFSET)
{
    defyGrav = true;
    mainAnimTmr = ANIM_FAST_TMR;
    moveTo(beam.nx + direction.x * START_POS_OFFSET, startY);
    vx = direction.x * PIECE_SPEED;
    vy = direction.y * PIECE_SPEED;
    // The clip is unflipped for the piece that goes up and to the right, {1, -1}; the others are
    // mirrored from it.
    scaleX = direction.x;
    scaleY = -direction.y;
}

void TavrinSwordProjectileExplosion::updateStats()
{
    Projectile::updateStats();
    // Measured from the piece's own start, which is already 10 px off the beam's centre, so it
    // goes about 50 px above or below that centre, after some 0.35 s at 115 px/s.
    if (std::abs(ny - startY) >= MAX_Y_DIST)
        destroy();
}

void TavrinSwordProjectileExplosion::checkFrame()
{
    MCAnimator::wrap(*this, "start", "end");
}

}
