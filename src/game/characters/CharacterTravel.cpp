/*
 * Moves a character between levels and areas through pits, pipes and vines. Pipes and vines take
 * over its movement with gravity off and step it tick by tick until it passes a set line, where a
 * level transfer is requested or control returns. While the game moves it, the state is WATCH or
 * locked and button flags are set by code in the player's place.
 */
#include "characters/Character.h"

#include "graphics/TopScreenText.h"
#include "level/Level.h"
#include "managers/ButtonManager.h"
#include "managers/EventManager.h"
#include "managers/GameStateManager.h"
#include "pickups/PipeTransporter.h"
#include "pickups/Vine.h"

namespace drov {
namespace {

constexpr double PIPE_SPEED = 50;             // px/s
constexpr double PIPE_LEV_TRANS_DELAY = 500;  // ms
constexpr double PIT_LEV_TRANS_DELAY = 500;   // ms

constexpr double VINE_CLIMB_SPEED = 130;                       // px/s
constexpr double VINE_WATCH_Y = 2 * TILE_SIZE;                 // above this it climbs on by itself
constexpr double VINE_FLOOR_Y = STAGE_HEIGHT - 2 * TILE_SIZE;  // it cannot climb down past this
constexpr double VINE_STEP_OFF = 5;                            // px, to be clear of an arrival vine

}

void Character::checkStgPos()
{
    // Feet and head must both be below the stage, so a character partly in view is still playing.
    if (ny <= STAGE_HEIGHT || ny - height() <= STAGE_HEIGHT || cState == ST_VINE || cState == ST_PIPE)
        return;
    // A hit in this very tick plays out first: the end of its freeze would return the game to "play".
    if (gsMngr().gameState() == GameStates::FREEZE)
        return;

    if (dead) {
        // Its death leap has carried it off the stage.
        if (!fellInPit)
            initiatePitDeath();
    } else if (pitDestination.empty()) {
        // Set before die, which hides and stops the character at once if it fell in.
        fellInPit = true;
        die();
    } else if (!std::exchange(leftByPit, true)) {
        // leftByPit lets this transfer be requested once, though the character stays below the
        // stage.
        eventMngr().levelTransfer(pitDestination, PipeTransporter::PIT_EXIT, PIT_LEV_TRANS_DELAY);
        stopUpdate = true;
    }
}

void Character::teleport(double distance)
{
    nx += distance;
    setHitPoints();
}

void Character::touchPipeZone(PipeTransporter& zone)
{
    // A horizontal pipe needs the character standing; a vertical one needs its middle within the
    // zone's width.
    const bool atMouth = zone.horizontal ? onGround : hMidX >= zone.hLft && hMidX <= zone.hRht;
    if (!zone.isEntry() || !atMouth || dead)
        return;
    pipe = &zone;
    (zone.horizontal ? onPipeHorz : onPipeVert) = true;
}

void Character::activateWatchModeEnterPipe()
{
    btnMngr().relPlyrBtns();
    rhtBtn = true;
    vxMax = ENTER_PIPE_VX_MAX;
}

void Character::startPipeTravel(PipeTravel travel, double endLine)
{
    enterLockedState(ST_PIPE);
    pType = travel;
    // Entering, the trailing edge has to pass this line; leaving, the feet have to rise to it.
    startPipeLoc = endLine;
    stopHit = defyGrav = behindGround = true;
    vx = vy = 0;
    playSound(SoundNames::SFX_GAME_PIPE);
}

void Character::enterPipe(PipeTravel travel, double endLine)
{
    startPipeTravel(travel, endLine);
    gsMngr().setGameState(GameStates::WATCH);
    btnMngr().relPlyrBtns();
    endReplaceColor();
}

void Character::enterPipeVert()
{
    // The line is where the feet are now, so the character has sunk by its full height when its
    // head passes it. At 50 px/s, 40 px take 0.8 s.
    enterPipe(PipeTravel::EnterVert, ny);
    setStopFrame("stand");
    ny += PIPE_SPEED * dt;
}

void Character::enterPipeHorz()
{
    // Done before enterPipe changes cState, so a walk in progress is not restarted.
    if (cState != ST_WALK)
        setPlayFrame(walkStartLab);
    enterPipe(PipeTravel::EnterHorz, hRht);
    nx += PIPE_SPEED * dt;
}

void Character::exitPipeVert(PipeTransporter& arrival)
{
    startPipeTravel(PipeTravel::ExitVert, arrival.y - arrival.height());
    onGround = false;
    setStopFrame("stand");
    nx = x = arrival.x;
    // Starts one full height below the mouth, hidden behind the ground. x and y are set along with
    // nx and ny so that no jump from the old place remains.
    ny = y = startPipeLoc + height();
    setHitPoints();
    gsMngr().watchLocked();
}

void Character::stepThroughPipe()
{
    vx = vy = 0;
    if (pType == PipeTravel::ExitVert) {
        ny -= PIPE_SPEED * dt;
        if (hBot <= startPipeLoc)
            completePipeExit();
        return;
    }

    const bool down = pType == PipeTravel::EnterVert;
    (down ? ny : nx) += PIPE_SPEED * dt;
    if ((down ? hTop : hLft) <= startPipeLoc)
        return;
    eventMngr().levelTransfer(pipe->globDest, pipe->pipeInt, PIPE_LEV_TRANS_DELAY);
    stopUpdate = true;
    visible = false;
}

void Character::completePipeExit()
{
    leaveLockedState(ST_STAND);
    pType = PipeTravel::None;
    stopHit = defyGrav = behindGround = onPipeVert = false;
    // Takes back what the last step overshot.
    ny = startPipeLoc;
    onGround = true;
    gsMngr().unlockAndSet(GameStates::PLAY);
    btnMngr().sendPlayerBtns();
}

void Character::getOnVine(Vine& grabbed)
{
    setState(ST_VINE);
    vine = &grabbed;
    nx = grabbed.hMidX;
    // Grabbed above its top, the vine pulls the head down level with it.
    if (hTop <= grabbed.hTop)
        ny = grabbed.hTop + hHeight;
    vx = vy = 0;
    defyGrav = true;
    exitVine = false;
    setStopFrame("climbStart");
}

void Character::getOffVine()
{
    // Needs vine, so it comes before the pointer is cleared.
    if (lftBtn)
        nx = vine->hLft - hWidth / 2;
    else if (rhtBtn)
        nx = vine->hRht + hWidth / 2;
    setState(ST_NEUTRAL);
    defyGrav = false;
    vine = nullptr;
    // Stepping off under WATCH adds 5 px to the right, in x as well.
    if (gsMngr().gameState() == GameStates::WATCH)
        x = nx += VINE_STEP_OFF;
}

void Character::climbVineStarter(Vine& arrivalVine)
{
    getOnVine(arrivalVine);
    x = nx;
    // Overrides the height getOnVine chose, so the climb starts just below the stage.
    y = ny = STAGE_HEIGHT + height();
    visible = true;
    setHitPoints();
    btnMngr().relPlyrBtns();
    upBtn = true;
}

void Character::climbVine()
{
    checkVineBtns();
    checkVinePosition();
}

void Character::checkVineBtns()
{
    // Up wins if both buttons are held; with neither, the climb and its animation stop.
    vy = upBtn ? -VINE_CLIMB_SPEED : dwnBtn ? VINE_CLIMB_SPEED : 0;
    stopAnim = vy == 0;
}

void Character::checkVinePosition()
{
    const bool playing = gsMngr().playing();
    if (playing && hTop < VINE_WATCH_Y) {
        gsMngr().setGameState(GameStates::WATCH);
        btnMngr().relPlyrBtns();
        // Set after the release, so the climb goes on without the player.
        upBtn = true;
    } else if (playing && hBot >= VINE_FLOOR_Y) {
        ny = VINE_FLOOR_Y;
        // Stops the descent but leaves upward speed alone.
        vy = std::min(vy, 0.0);
    } else if (hBot < 0) {
        eventMngr().levelTransfer(vine->vineDest, 0);
    } else if (hTop <= vine->hTop) {
        // The vine's end stops the climb if it is on screen; a vine that reaches past the top lets
        // the character climb out of view.
        if (hTop > 0) {
            ny = vine->hTop + hHeight;
            vy = std::max(vy, 0.0);
        }
        if (gsMngr().gameState() == GameStates::WATCH && hTop > VINE_WATCH_Y && vine->vineDest.empty())
            stepOffArrivalVine();
    }
}

void Character::stepOffArrivalVine()
{
    upBtn = false;
    // Makes getOffVine choose the right-hand side. That call must come before PLAY is set, because
    // it tests for WATCH to add its extra step.
    rhtBtn = true;
    getOffVine();
    btnMngr().relPlyrBtns();
    gsMngr().setGameState(GameStates::PLAY);
    level->tsTxt->showTime();
}

}
