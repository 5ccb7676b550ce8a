/*
 * Stops, resumes and ends a level. Pausing and freezing share suspend and proceed, which halt the
 * main loop and hold the timers of the objects, while the freeze on death leaves the loop running
 * so that the player can still move. Requests to reload or to finish the level are carried out at
 * once if the loop is stopped, and otherwise left in a field for the end of the tick. Leaving for
 * another area parks the surviving objects in a snapshot; leaving the level destroys them. Both
 * ways end in tearDown before the screen manager loads what comes next.
 */
#include "level/Level.h"

#include "characters/Character.h"
#include "ground/Platform.h"
#include "level/EnemySpawner.h"
#include "managers/ButtonManager.h"
#include "managers/EventManager.h"
#include "managers/GameStateManager.h"
#include "managers/MessageBoxManager.h"
#include "managers/ScreenManager.h"
#include "managers/SoundManager.h"
#include "managers/StatManager.h"

namespace drov {
namespace {

void setStopped(LevObj& object, bool stopped)
{
    object.stopAnim = object.stopHit = object.stopUpdate = stopped;
}

void holdTimers(LevObj& object)
{
    object.holdTimers(ObjectTimer::Holder::Level);
}

void releaseTimers(LevObj& object)
{
    object.releaseTimers(ObjectTimer::Holder::Level);
}

}

// Objects still waiting in ADD_DCT are included, so one created in the same tick as a pause has
// its timers held too. Scenery is not visited.
void Level::forEachObject(const std::function<void(LevObj&)>& action)
{
    const auto visit = [&](const auto& objects) {
        for (LevObj& object : objects)
            action(object);
    };
    visit(ADD_DCT);
    visit(AO_DCT);
    visit(GROUND_DCT);
    visit(ENEMY_SPAWNER_DCT);
}

void Level::suspend()
{
    LOOP_TMR.stop();
    player->setPauseBtns();
    forEachObject(holdTimers);
}

void Level::proceed()
{
    LOOP_TMR.start();
    // Makes the next measureStep reuse the last dt in place of the measured one, which would span
    // the whole pause. After a five-second pause the objects still move on by one ordinary step.
    offsetDT = true;
    forEachObject(releaseTimers);
    btnMngr().sendPlayerBtns();
    player->relPauseBtns();
}

void Level::pauseGame()
{
    gsMngr().setGameState(GameStates::PAUSE);
    animTmrs.pause();
    suspend();
}

void Level::resumeGame()
{
    gsMngr().setGameState(GameStates::PLAY);
    animTmrs.resume();
    proceed();
}

void Level::freezeGame()
{
    gsMngr().setGameState(GameStates::FREEZE);
    suspend();
    sndMngr().pauseLoopingsSfx();
    // Unlike pauseGame, a freeze leaves animTmrs running, because renderLsr goes on animating the
    // objects marked animatesInFreeze.
    moveDuringFreezeTmr.start();
}

void Level::unfreezeGame()
{
    gsMngr().unlockAndSet(GameStates::PLAY);
    proceed();
    sndMngr().resumeLoopingSfx();
    moveDuringFreezeTmr.stop();
}

void Level::freezeGameDeath()
{
    btnMngr().relPlyrBtns();
    // The player's timers are held as well, but its stop flags stay clear, so gameLoop still
    // updates and draws it. Everything is halted before initiateDeath, which therefore starts in a
    // still level.
    forEachObject(holdTimers);
    for (AnimatedObject& object : AO_DCT) {
        if (&object != player.get())
            setStopped(object, true);
    }
    for (Platform& platform : platVec)
        setStopped(platform, true);
    player->initiateDeath();
}

void Level::freezePlayer()
{
    gsMngr().setGameState(GameStates::FREEZE_PLAYER);
    // Has to be read before setStopped overwrites stopAnim; unfreezePlayer needs it to tell a pose
    // held earlier from the stop made here.
    playerHeldPose = player->stopAnim;
    setStopped(*player, true);
}

void Level::unfreezePlayer()
{
    gsMngr().unlockAndSet(GameStates::PLAY);
    player->stopHit = player->stopUpdate = false;
    // A pose that it was holding would run on into whatever frames follow it.
    player->stopAnim &= playerHeldPose;
}

void Level::pauseMainTmrs()
{
    LOOP_TMR.stop();
    animTmrs[ANIM_SLOW_TMR].stop();
}

void Level::resumeMainTmrs()
{
    LOOP_TMR.start();
    animTmrs[ANIM_SLOW_TMR].start();
}

void Level::reloadLevel()
{
    // A non-empty levelToLoad is itself the request that handOver looks for. Loading right away in
    // the middle of a tick would destroy objects that gameLoop is still walking through.
    levelToLoad = fullLevStr() + (statMngr().passedHw ? hwArea : "");
    if (!LOOP_TMR.running())
        loadNewLevel(levelToLoad);
}

void Level::beatLevel()
{
    beaten = true;
    if (!LOOP_TMR.running())
        completeLevel();
}

void Level::completeLevel()
{
    // Cleared before loading, or the next level would begin at its own halfway point.
    statMngr().passedHw = false;
    msgBxMngr().recommendNewVersionOnce();
    // From 1-2 this leads to 1-3, and from a castle in world 1 to 2-1. With no area letter, the
    // new level opens in area "a".
    loadNewLevel(isCastle() ? std::to_string(worldNum + 1) + "-1"
                            : std::to_string(worldNum) + '-' + std::to_string(levNum + 1));
}

void Level::loadNewLevel(std::string levelString)
{
    // Exit 0 means that no pipe was taken, so the next start does not look for an arrival. The
    // state is written while the player still exists in full, before destroyLevel.
    statMngr().writePlayerStats(player->identity.num, player->settledPState(), 0);
    destroyLevel();
    scrnMngr().loadNewLevel(std::move(levelString));
}

void Level::loadArea(AreaTransfer transfer)
{
    statMngr().writePlayerStats(player->identity.num, player->settledPState(), transfer.exit);
    for (AnimatedObject& object : ADD_DCT)
        object.destroy();
    // Whatever staysWithArea is spared, to be found again when the player returns. The player
    // itself goes with its state saved, and a new one is made in the next area.
    for (AnimatedObject& object : AO_DCT) {
        if (!object.staysWithArea())
            object.destroy();
    }
    player->destroy();
    destroyObj();

    forEachObject(&LevObj::disarm);
    tearDown();
    // Area '0' stands for the current one, for a transfer that leads back into the same area. The
    // dictionaries are read after tearDown, so tearDown must not empty them.
    scrnMngr().loadNewArea(fullLevStr(), areaStr, transfer.area == '0' ? areaStr : transfer.area,
                           {AO_DCT, GROUND_DCT, SCENERY_DCT, hwPnt, ENEMY_SPAWNER_DCT});
}

void Level::destroyLevel()
{
    // The ground has nobody to tell, and goes with the level.
    for (AnimatedObject& object : ADD_DCT)
        object.destroy();
    for (AnimatedObject& object : AO_DCT)
        object.destroy();
    destroyObj();
    forEachObject(holdTimers);
    tearDown();
}

void Level::tearDown()
{
    gsMngr().setGameState(GameStates::CLEAN_UP);
    LOOP_TMR.stop();
    moveDuringFreezeTmr.stop();
    animTmrs.stop();
    // The stage outlives the level, so its signals must let go of the callbacks that capture this
    // level.
    render.disconnect();
    enterFrame.disconnect();
    removeAllChildren();

    eventMngr().destroyLevel();
    levelInstance = nullptr;
    removeFromParent();
}

}
