#include "projectiles/DuskoBullet.h"

#include "characters/Character.h"
#include "data/DamageValue.h"

namespace drov {
namespace {

using Stance = DuskoBullet::Stance;

struct Gun {
    double speed;  // px/s
    int damage;
    std::string_view label;
    std::string_view sound;
};

/// By power state, from 1.
constexpr std::array<Gun, Character::MAX_PS> GUNS{{
    {340, DamageValue::DUSKO_NORMAL_SHOT, "normal", SoundNames::SFX_DUSKO_NORMAL_SHOT},
    {380, DamageValue::DUSKO_MACHINE_GUN, "red", SoundNames::SFX_DUSKO_MACHINE_GUN},
    {400, DamageValue::DUSKO_SPREAD, "red", SoundNames::SFX_DUSKO_SPREAD},
}};

constexpr double DIAGONAL_SHARE = 0.75;  // of the speed, on each axis
constexpr double SPREAD_SEP = 60;        // px/s between neighbours, across a straight aim
constexpr double DIAG_SPR_SEP = 50;      // px/s on each axis, across a diagonal one
constexpr double SPREAD_OFFSET = 6;      // px by which each starts behind its inner neighbour
constexpr double SPREAD_GROWTH = 0.018;  // of its size, each tick
constexpr double SPREAD_MAX_SCALE = 1.6;

struct Muzzle {
    double ahead;  // px from his middle
    double above;  // px from his feet
};

/// A way to point the rifle: `forward` is 0 or 1, and `down` is -1, 0 or 1.
struct Aim {
    int forward;
    int down;
    std::array<Muzzle, 3> muzzles;  ///< by stance
};

constexpr Aim UP{0, -1, {{{9, 93}, {0, 45}, {0, 78}}}};
constexpr Aim DIAGONALLY_UP{1, -1, {{{27, 69}, {19, 39}, {25, 61}}}};
constexpr Aim LEVEL{1, 0, {{{35, 45}, {25, 25}, {25, 45}}}};
constexpr Aim DIAGONALLY_DOWN{1, 1, {{{30, 26}, {19, 6}, {25, 26}}}};
constexpr Aim PRONE{1, 0, {{{36, 15}}}};
constexpr Aim DOWN{0, 1, {}};

const Aim& aimOf(const Character& dusko, Stance stance)
{
    const bool sideways = dusko.lftBtn || dusko.rhtBtn;
    if (dusko.upBtn)
        return sideways ? DIAGONALLY_UP : UP;
    if (!dusko.dwnBtn)
        return LEVEL;
    if (sideways)
        return DIAGONALLY_DOWN;

    // Only a somersault takes his feet out of the way of a shot straight down.
    return stance == Stance::OnFoot ? PRONE : stance == Stance::Somersault ? DOWN : LEVEL;
}

}

DuskoBullet::DuskoBullet(Stance stance, int spreadIndex)
    : Projectile("DuskoBullet", Origin::Player), swells(player->pState == SPREAD_GUN)
{
    const Gun& gun = GUNS[player->pState - 1];
    defyGrav = stopAnim = true;
    damageAmt = gun.damage;
    gotoAndStop(gun.label);
    playSound(gun.sound);
    setDir(stance, gun.speed, spreadIndex);
}

void DuskoBullet::setDir(Stance stance, double speed, int spreadIndex)
{
    const Aim& aim = aimOf(*player, stance);
    const bool diagonal = aim.forward != 0 && aim.down != 0;
    const int side = diagonal ? (player->rhtBtn ? 1 : -1) : player->facing();

    if (diagonal) {
        const double fan = DIAG_SPR_SEP * spreadIndex;
        vx = side * (DIAGONAL_SHARE * speed - aim.down * fan);
        vy = aim.down * DIAGONAL_SHARE * speed + fan;
    } else {
        const double fan = SPREAD_SEP * spreadIndex;
        vx = aim.forward != 0 ? side * speed : fan;
        vy = aim.forward != 0 ? fan : aim.down * speed;
    }

    const Muzzle muzzle = aim.muzzles[static_cast<std::size_t>(stance)];
    const double behind = SPREAD_OFFSET * std::abs(spreadIndex);
    moveTo(player->nx + side * (muzzle.ahead - aim.forward * behind),
           player->ny - muzzle.above - aim.down * behind);
}

void DuskoBullet::updateStats()
{
    Projectile::updateStats();
    if (swells)
        scaleX = scaleY = std::min(scaleX + SPREAD_GROWTH, SPREAD_MAX_SCALE);
}

void DuskoBullet::confirmedHit(IAttackable& target)
{
    blowUp();
    if (onlyWounded(target))
        playSound(SoundNames::SFX_DUSKO_SHOT_HIT);
}

void DuskoBullet::blowUp()
{
    gotoAndStop("end");
    scaleX = scaleY = 1;
    burst();
}

}
