#include "characters/Pelko.h"
#include "level/Level.h"
#include "managers/EventManager.h"
#include "pickups/FlagPole.h"

namespace drov {
namespace {

constexpr double DIE_FREEZE_TMR_DUR = 250;  // ms
constexpr double DIE_TMR_DEL = 3000;        // ms
constexpr double DIE_BOOST = 500;           // px/s
constexpr double DIE_GRAVITY = 1200;        // px/s²
constexpr double DIE_VY_MAX_PSV = 540;      // px/s
constexpr double FLAG_POLE_X_OFS = 6;       // px
constexpr double FX_DUNGEON_GOT_AXE = 0.0001;

}

void Pelko::initiateNormalDeath()
{
    stopHit = stopUpdate = true;
    setStopFrame("die");
    lockFrame = true;
    onGround = false;
    playSound(SoundNames::MFX_PELKO_DIE);
    after(DIE_FREEZE_TMR_DUR, [this] { dieFreezeTmrLsr(); });
}

void Pelko::dieFreezeTmrLsr()
{
    eventMngr().startDieTmr(DIE_TMR_DEL);
    stopUpdate = false;
    gravity = DIE_GRAVITY;
    vyMaxPsv = DIE_VY_MAX_PSV;
    vy = -DIE_BOOST;
    jumped = true;
}

void Pelko::initiatePitDeath()
{
    // The leap of a normal death ends here too, and has had its music.
    if (fellInPit)
        playSound(SoundNames::MFX_PELKO_DIE);
    dieTmrDel = DIE_TMR_DEL;
    Character::initiatePitDeath();
}

void Pelko::slideDownFlagPole()
{
    Character::slideDownFlagPole();
    setPlayFrame("climbStart");
    mainAnimTmr = ANIM_MIN_FAST_TMR;
    nx = level->flagPole->hMidX;
    // The timer that would lower his arm never runs again.
    shoot = false;
}

void Pelko::stopFlagPoleSlide()
{
    Character::stopFlagPoleSlide();

    // He swings round the pole and hangs there until it is time to walk on.
    defyGrav = true;
    scaleX = -scaleX;
    setStopFrame("climbStart");
    lockFrame = true;
}

void Pelko::flagDelayTmrLsr()
{
    lockFrame = false;
    Character::flagDelayTmrLsr();
    nx += FLAG_POLE_X_OFS;
    x = nx;
    level->camera.rightScrollPosOvRd = localToGlobal({0, 0}).x;
}

void Pelko::getAxe()
{
    Character::getAxe();
    if (level->isCastle())
        fx = FX_DUNGEON_GOT_AXE;
}

}
