#include "projectiles/MorlacProjectile.h"

#include "characters/Character.h"
#include "data/DamageValue.h"
#include "interfaces/IAttackable.h"
#include "level/Level.h"
#include "managers/SoundManager.h"

namespace drov {
namespace {

constexpr double X_SPEED = 250;               // px/s
constexpr double VERTICAL_THROW_POWER = 560;  // px/s
constexpr double VY_MAX_PSV = 900;            // px/s
constexpr double GRAVITY = 1500;              // px/s²
constexpr double X_OFFSET = 22;               // px from the thrower's feet
constexpr double Y_OFFSET_STAND = 60;         // px
constexpr double Y_OFFSET_CROUCH = 45;        // px

}

MorlacProjectile::MorlacProjectile(bool fromCrouch) : Projectile("MorlacProjectile", Origin::Player)
{
    damageAmt = DamageValue::MORLAC_AXE;
    enemyStunner = passThrough = true;
    gravity = GRAVITY;
    vyMaxPsv = VY_MAX_PSV;

    // What flies out of the top of the stage comes down again.
    destroyOffScreen = false;
    dosLft = dosRht = dosBot = true;

    scaleX = player->scaleX;
    moveTo(player->nx + facing() * X_OFFSET, player->ny - (fromCrouch ? Y_OFFSET_CROUCH : Y_OFFSET_STAND));
    vx = facing() * X_SPEED;
    vy = -VERTICAL_THROW_POWER;
    playSound(SoundNames::SFX_MORLAC_AXE);
}

void MorlacProjectile::confirmedHit(IAttackable& target)
{
    Projectile::confirmedHit(target);
    if (target.object().kind == Kind::Ground)
        HIT_OBJS_DCT.addItem(target.object());  // a coin brick gives each axe one coin
    else if (onlyWounded(target))
        playSound(SoundNames::SFX_MORLAC_HIT_ENEMY);
}

void MorlacProjectile::cleanUp()
{
    Projectile::cleanUp();
    if (level->PLAYER_PROJ_DCT.empty())
        sndMngr().removeSnd(SoundNames::SFX_MORLAC_AXE);
}

}
