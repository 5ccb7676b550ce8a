#include "characters/Character.h"

#include "level/Level.h"
#include "managers/ButtonManager.h"
#include "managers/EventManager.h"
#include "managers/GameStateManager.h"
#include "managers/SoundManager.h"
#include "pickups/FlagPole.h"
#include "utils/Strings.h"

namespace drov {
namespace {

constexpr double FLAG_DELAY_TMR_DUR = 300;  // ms at the foot of the pole
constexpr double MUSIC_DEL_TMR_DUR = 250;   // ms from walking off to the win music

std::string winMusicOf(const CastMember& character)
{
    return concat(character.name, "WinSnd");
}

}

void Character::die()
{
    if (dead)
        return;
    if (fellInPit) {
        stopAnim = stopUpdate = stopHit = true;
        visible = false;
    }
    pState = DEF_PS;
    eventMngr().playerDie();
}

void Character::initiateDeath()
{
    dead = true;
    enterLockedState(ST_DIE);
    vx = vy = 0;
    // Neither the end of a star nor the hold on a vine may outlive it.
    starPwrTmr3Handler();
    defyGrav = false;
    if (fellInPit)
        initiatePitDeath();
    else
        initiateNormalDeath();
}

void Character::initiatePitDeath()
{
    eventMngr().startDieTmr(dieTmrDel);
    fellInPit = true;
}

void Character::slideDownFlagPole()
{
    btnMngr().relPlyrBtns();
    stopTimers();
    if (starPwr)
        starPwrTmr3Handler();
    scaleX = 1;
    vx = 0;
    vy = FlagPole::FLAG_DROP_SPEED;
    nx = level->flagPole->hLft;
    enterLockedState(ST_FLAG_SLIDE);
    // A cloud that drifts by would carry it over the exit, and the level would never end.
    testPlatform = false;
    defyGrav = true;
}

void Character::stopFlagPoleSlide()
{
    leaveLockedState(ST_NEUTRAL);
    after(FLAG_DELAY_TMR_DUR, [this] { flagDelayTmrLsr(); });
    vy = 0;
    defyGrav = false;
}

void Character::flagDelayTmrLsr()
{
    if (!onGround)
        setState(ST_JUMP);
    defyGrav = false;
    rhtBtn = true;
    after(MUSIC_DEL_TMR_DUR, [this] {
        playSound(winMusicOf(identity));
        level->ending.startWinEndTmrMusic(identity.winSongDur);
    });
}

void Character::getAxe()
{
    btnMngr().relPlyrBtns();
    gsMngr().watchLocked();
    vx = std::max(vx, 0.0);
    rhtBtn = true;
    stopUpdate = false;
    // The end of a star would bring the area's music back.
    if (starPwr)
        starPwrTmr3Handler();
    sndMngr().removeAllSounds();
    playSound(level->isCastle() ? std::string(SoundNames::MFX_PELKO_WIN_CASTLE) : winMusicOf(identity));
}

void Character::enterLevelExit()
{
    eventMngr().enterLevelExit();
    btnMngr().relPlyrBtns();
    if (level->isCastle())
        return;
    visible = false;
    stopHit = stopAnim = stopUpdate = true;
    vx = vy = 0;
}

}
