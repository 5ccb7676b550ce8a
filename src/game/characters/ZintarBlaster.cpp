#include "characters/Zintar.h"

#include "level/Level.h"
#include "managers/GameStateManager.h"
#include "projectiles/ZintarBullet.h"

namespace drov {
namespace {

using Strength = ZintarCharge::Strength;

constexpr int MAX_SHOTS = 3;

/// Under star power and while it powers up.
constexpr CyclePalettes FLASH_COLORS{{
    {0xFFB70000, 0xFFFF9600, 0xFFFFFEA1},
    {0xFF005D02, 0xFFFF0000, 0xFFFFFFFF},
    {0xFF006680, 0xFFCB3DFF, 0xFFCDC3FF},
}};

}

void Zintar::pressAtkBtn()
{
    if (cState == ST_VINE)
        return;
    Character::pressAtkBtn();

    if (level->PLAYER_PROJ_DCT.length() < MAX_SHOTS && !chargeShot && !sliding()) {
        fire(Strength::Plain);
        checkState();
    }
    if (pState > DEF_PS && gsMngr().playing()) {
        resetChargeState();
        charge.start();
    }
}

void Zintar::relAtkBtn()
{
    Character::relAtkBtn();
    if (charge.strength() != Strength::Plain && gsMngr().playing() && !sliding())
        fire(charge.strength());
    resetChargeState();
}

void Zintar::fire(Strength strength)
{
    ZintarBullet& shot = level->spawn<ZintarBullet>(strength);
    if (strength == Strength::Strong)
        chargeShot = &shot;
    shootTmr.start();
}

void Zintar::showCharge()
{
    startReplaceColor();
    flash();
}

void Zintar::resetChargeState()
{
    charge.reset();
    if (!starPwr && cState != ST_POWERING_UP)
        endReplaceColor();
}

void Zintar::cleanUp()
{
    // It may fall into the next area with the key held, and the hum must not come along.
    charge.reset();
    Character::cleanUp();
}

void Zintar::flash()
{
    if (starPwr || cState == ST_POWERING_UP)
        stepColorCycle(FLASH_COLORS);
    else
        playerGraphic->setColors(keyColors[pState - 1], charge.nextColors(pState));
}

void Zintar::starPwrTmr3Handler()
{
    Character::starPwrTmr3Handler();
    // The star's colours have been hiding those of the charge.
    if (charge.visible()) {
        showCharge();
        updClone();
    }
}

}
