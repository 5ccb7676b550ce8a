#include "projectiles/ZintarBullet.h"

#include "characters/Character.h"
#include "data/DamageValue.h"
#include "ground/Brick.h"
#include "utils/Strings.h"

namespace drov {
namespace {

using namespace DamageValue;
using namespace SoundNames;

constexpr double SPEED = 430;                // px/s
constexpr double X_OFS = 38;                 // px ahead of the shooter
constexpr double Y_PAD_BOT_ON_GROUND = 27;   // px above its feet
constexpr double Y_PAD_BOT_OFF_GROUND = 35;  // px

struct ShotType {
    std::string_view name;  ///< of its loop, or of its one frame if it has no clock
    AnimClock clock;
    int damage;
    std::string_view sound;
};

/// By strength.
constexpr std::array<ShotType, 3> WATER_SHOTS{{
    {"normal", NO_ANIM_TMR, ZINTAR_SHOT_NORMAL, SFX_ZINTAR_SHOOT},
    {"weakCharge", ANIM_SLOW_TMR, ZINTAR_WEAK_CHARGE_NORMAL, SFX_ZINTAR_CHARGE_SHOT},
    {"strongCharge", ANIM_FAST_TMR, ZINTAR_FULL_CHARGE_NORMAL, SFX_ZINTAR_CHARGE_SHOT},
}};
constexpr std::array<ShotType, 3> FIRE_SHOTS{{
    {"fire", ANIM_FAST_TMR, ZINTAR_SHOT_FIRE, SFX_ZINTAR_FIRE},
    {"weakChargeFire", ANIM_FAST_TMR, ZINTAR_WEAK_CHARGE_FIRE, SFX_ZINTAR_CHARGE_SHOT},
    {"strongChargeFire", ANIM_FAST_TMR, ZINTAR_FULL_CHARGE_FIRE, SFX_ZINTAR_CHARGE_SHOT},
}};

}

ZintarBullet::ZintarBullet(ZintarCharge::Strength strength) : Projectile("ZintarBullet", Origin::Player)
{
    const auto& shots = player->pState == Character::MAX_PS ? FIRE_SHOTS : WATER_SHOTS;
    const ShotType& type = shots[static_cast<std::size_t>(strength)];
    loopName = type.name;
    mainAnimTmr = type.clock;
    damageAmt = type.damage;
    passThrough = strength == ZintarCharge::Strength::Strong;
    defyGrav = enemyWhiteFlasher = true;
    gotoAndStop(concat(type.name, type.clock == NO_ANIM_TMR ? "" : "Start"));
    playSound(type.sound);
    launch(X_OFS, player->onGround ? Y_PAD_BOT_ON_GROUND : Y_PAD_BOT_OFF_GROUND, SPEED);
}

void ZintarBullet::confirmedHit(IAttackable& target)
{
    // A brick full of coins gives one to a shot that passes, not one in every step.
    if (target.object().is<Brick>())
        HIT_OBJS_DCT.addItem(target.object());
    if (onlyWounded(target))
        playSound(SFX_ZINTAR_HIT_ENEMY);
    Projectile::confirmedHit(target);
}

void ZintarBullet::checkFrame()
{
    loop(concat(loopName, "Start"), concat(loopName, "End"));
}

}
