#include "characters/Zintar.h"

#include "graphics/ZintarHead.h"
#include "level/Level.h"
#include "managers/EventManager.h"
#include "managers/TutorialManager.h"
#include "projectiles/ZintarParticle.h"

namespace drov {

void Zintar::changePwrState()
{
    Character::changePwrState();
    head.matchPowerState();
}

void Zintar::swapPs()
{
    Character::swapPs();
    head.matchPowerState();
}

void Zintar::freezeTmrLsr()
{
    Character::freezeTmrLsr();
    head.matchPowerState();
}

void Zintar::powerUpStart()
{
    if (pState == MAX_PS)
        return;
    Character::powerUpStart();
    relAtkBtn();
    if (pState == DEF_PS)
        swapPsStart(DEF_PS, DEF_PS + 1);
}

void Zintar::powerUpEnd()
{
    // The next step finds its state anew, unless it hangs on a vine or has no room to stand up.
    if (hitState != ST_VINE && !ceilingAboveSlide)
        hitState = ST_NEUTRAL;
    Character::powerUpEnd();
    if (tutMngr().tutorialsEnabled())
        tutMngr().gotPowerUp(*this);
    resetChargeState();
}

void Zintar::takeDamageStart()
{
    Character::takeDamageStart();
    relAtkBtn();
}

void Zintar::hitAnimation()
{
    Character::hitAnimation();
    setStopFrame("takeDamage");
    head.wince();
}

void Zintar::takeDamageEnd()
{
    Character::takeDamageEnd();
    head.recover();
    resetChargeState();
}

void Zintar::exitPipeVert(PipeTransporter& arrival)
{
    Character::exitPipeVert(arrival);
    head.setStopFrame("openClosed");
}

void Zintar::getOnVine(Vine& grabbed)
{
    Character::getOnVine(grabbed);
    head.setStopFrame("climb");
}

void Zintar::slideDownFlagPole()
{
    // The base halts every timer for good, which would leave the cannon raised all the way to the exit.
    shootTmr.stop();
    Character::slideDownFlagPole();
    setPlayFrame("climbStart");
    head.setStopFrame("climb");
}

void Zintar::stopFlagPoleSlide()
{
    Character::stopFlagPoleSlide();
    standOrFall();
}

void Zintar::flagDelayTmrLsr()
{
    Character::flagDelayTmrLsr();
    if (onGround)
        setState(ST_WALK);
}

void Zintar::initiateNormalDeath()
{
    stopUpdate = stopAnim = stopHit = true;
    playSound(SoundNames::SFX_ZINTAR_DIE);
    after(ZintarParticle::PARTICLE_SEP_TMR_DEL, [this, feathers = ZintarParticle::spawnAll(*level)] {
        visible = false;
        eventMngr().startDieTmr(dieTmrDel);
        for (ZintarParticle* feather : feathers) {
            if (feather)
                feather->separate();
        }
    });
}

void Zintar::initiatePitDeath()
{
    // A pit releases no keys, and a charge must not begin to hum after the fall.
    resetChargeState();
    Character::initiatePitDeath();
    playSound(SoundNames::SFX_ZINTAR_DIE);
}

}
