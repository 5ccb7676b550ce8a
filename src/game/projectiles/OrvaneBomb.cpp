/*
 * A bomb with two phases, told apart by checkAtkRect, which live() returns. While the fuse burns
 * it has no partners to hit and only flashes. explode() sets the flag, and from then on
 * partners(), setHitPoints() and animate() behave as the blast. Its last frame starts a short
 * fade, after which the bomb is destroyed, and cleanUp() takes it off its owner's list.
 */
#include "projectiles/OrvaneBomb.h"

#include "characters/Orvane.h"
#include "data/DamageValue.h"
#include "interfaces/IAttackable.h"

namespace drov {
namespace {

constexpr double Y_OFFSET = 12;       // px above Orvane's feet
constexpr double FUSE_FOR = 950;      // ms
constexpr double FADE_OUT_FOR = 200;  // ms

constexpr AnimClock FLICKER_TMR = ANIM_FAST_TMR;
constexpr AnimClock BLAST_TMR = ANIM_SLOW_TMR;

}

OrvaneBomb::OrvaneBomb(Orvane& owner)
    : Projectile("OrvaneBomb", Origin::Player), owner(&owner), pState(owner.pState)
{
    damageAmt = DamageValue::ORVANE_BOMB;
    passThrough = enemyStunner = defyGrav = true;
    mainAnimTmr = BLAST_TMR;
    // The bomb needs a second clock beside its main one, so that it can flicker faster than the
    // blast plays.
    ACTIVE_ANIM_TMRS_DCT.addItem(FLICKER_TMR);
    moveTo(owner.x, owner.y - Y_OFFSET);
    setStopFrame("normal");
    after(FUSE_FOR, [this] { explode(); });
    playSound(SoundNames::SFX_ORVANE_BOMB_SET);
}

std::string OrvaneBomb::convLab(std::string_view pose) const
{
    return Character::labelOf(pose, pState, true);
}

void OrvaneBomb::animate(AnimClock clock)
{
    Projectile::animate(clock);
    if (clock != FLICKER_TMR)
        return;
    // The fuse swaps two pictures, a playing blast is left alone, and a blast stopped on its last
    // frame blinks until it is destroyed.
    if (!live())
        setStopFrame(shows("normal") ? "flash" : "normal");
    else if (stopAnim && !destroyed)
        visible = !visible;
}

void OrvaneBomb::explode()
{
    setPlayFrame("explodeStart");
    checkAtkRect = true;
    playSound(SoundNames::SFX_ORVANE_BOMB_EXPLODE);
}

void OrvaneBomb::checkFrame()
{
    if (!shows("explodeEnd"))
        return;
    // checkAtkRect stays set, so the blast can still hit something new during the fade.
    stopAnim = true;
    after(FADE_OUT_FOR, [this] { destroy(); });
}

Partners OrvaneBomb::partners() const
{
    if (!live())
        return {};
    return {.character = true, .enemies = true, .ground = Partners::Grounds::Bricks};
}

void OrvaneBomb::setHitPoints()
{
    Projectile::setHitPoints();
    if (live())
        setHitBounds(*ahRect);
}

void OrvaneBomb::confirmedHit(IAttackable& target)
{
    // The blast lasts many steps, and this record keeps it from hitting the same target in each of
    // them.
    HIT_OBJS_DCT.addItem(target.object());
    if (onlyWounded(target))
        playSound(SoundNames::SFX_ORVANE_HIT_ENEMY);
}

void OrvaneBomb::cleanUp()
{
    Projectile::cleanUp();
    if (owner)
        owner->BOMB_DCT.removeItem(*this);
}

}
