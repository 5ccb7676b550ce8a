/*
 * Advances the level by one tick and animates it between ticks. A tick measures its time step,
 * moves platforms, objects, spawners and active blocks, resolves collisions and draws; then it
 * applies the queued additions, brick changes and removals. The list of awake objects is rebuilt
 * near the end and serves the next tick and the renders in between. Rendering is driven separately
 * by the animation clocks, and also shows the flash colours that the rules must not see.
 */
#include "level/Level.h"

#include "Drovanta.h"
#include "characters/Character.h"
#include "enemies/Enemy.h"
#include "graphics/Scenery.h"
#include "graphics/ScorePop.h"
#include "graphics/TopScreenText.h"
#include "ground/Brick.h"
#include "ground/Platform.h"
#include "host/Runtime.h"
#include "level/EnemySpawner.h"
#include "managers/GameStateManager.h"
#include "managers/SoundManager.h"
#include "managers/StatManager.h"
#include "pickups/FlagPole.h"

namespace drov {

void Level::gameLoop()
{
    measureStep();
    updateObjects();
    collisions.checkCollisions();
    checkMilestones();

    for (Platform& platform : platVec) {
        if (platform.awake() && !platform.stopUpdate)
            platform.updatePully();
    }
    for (AnimatedObject& object : awakeObjects) {
        if (object.awake())
            object.drawObj();
    }
    camera.scrollScreen();

    // The queues are worked off after the loops over the objects, and before updLevTiles, so that
    // the new awake list matches what is left in the level.
    addObj();
    flushBricks();
    destroyObj();
    updLevTiles();
    sndMngr().playStoredSounds();
    ending.moveCastleFlag();
    // May tear the level down, so nothing of the level is touched after it.
    handOver();
    runtime().stage().invalidate();
}

void Level::measureStep()
{
    // Called even when its result is dropped for offsetDT. DT_MAX then caps the step, so a slow
    // frame makes the game lag and does not let objects leap.
    const double measured = game().TD_CALC.getTD();
    dt = std::min(std::exchange(offsetDT, false) ? dt : measured, DT_MAX);
    // The level is scrolled by moving itself left: at x = -500 the stage shows the level from 500
    // onwards.
    locStg.x = -x;
    runtime().stage().focus = nullptr;
}

void Level::updateObjects()
{
    // Flash frames are for the eye only; the rules go by the plain labels.
    for (Enemy& enemy : CHANGE_COLOR_OBJS_DCT)
        enemy.returnFromFlashFrame();

    for (Platform& platform : platVec) {
        if (platform.awake() && !platform.stopUpdate) {
            platform.updateGround();
            platform.setColPoints();
        }
    }
    for (AnimatedObject& object : awakeObjects) {
        // The awake list dates from the previous tick, and an earlier update may have changed an
        // object since, hence the second test.
        if (object.awake() && !object.stopUpdate)
            object.updateObj();
    }
    for (EnemySpawner& spawner : ENEMY_SPAWNER_DCT)
        spawner.updateSpawner();
    for (Ground* ground : groundOnScreen) {
        if (ground->type == Ground::Type::Brick || ground->type == Ground::Type::Spring)
            ground->updateGround();
    }
}

void Level::checkMilestones()
{
    if (flagPole && flagPole->awake())
        flagPole->checkPlayerLoc();
    // Once a reload is pending its target is fixed, and the point no longer counts. Beyond the
    // point this runs on every tick, so passHalfwayPoint must bear being repeated.
    if (hwPnt && player->nx >= hwPnt->x && levelToLoad.empty())
        statMngr().passHalfwayPoint();
}

void Level::flushBricks()
{
    // Bricks are taken out during the walk, which relies on the dictionary allowing removal while
    // it is iterated.
    for (Brick& brick : BRICKS_TO_BOUNCE_DCT) {
        brick.bounceNow();
        BRICKS_TO_BOUNCE_DCT.removeItem(brick);
    }
    for (Brick& brick : BRICKS_TO_BREAK_DCT) {
        brick.breakNow();
        BRICKS_TO_BREAK_DCT.removeItem(brick);
    }
}

void Level::updLevTiles()
{
    awakeObjects.clear();
    for (AnimatedObject& object : AO_DCT) {
        object.checkStgPos();
        if (object.awake())
            awakeObjects.addItem(object);
    }
    for (Platform& platform : platVec)
        platform.checkStgPos();
    // Ground and scenery are asked only as they cross the window's edges. The margins widen the
    // window on both sides, so pieces with their x just outside the stage are still counted in.
    groundWindow.slide(GROUND_DCT, -x - Ground::WINDOW_LEFT, -x + STAGE_WIDTH + Ground::WINDOW_RIGHT);
    sceneryWindow.slide(SCENERY_DCT, -x - Scenery::WINDOW_LEFT, -x + STAGE_WIDTH + Scenery::WINDOW_RIGHT);
    sortChildrenByLayer();
}

void Level::handOver()
{
    // One request wins per tick: a level beaten in the same tick as a pending reload is completed,
    // not reloaded.
    if (beaten)
        completeLevel();
    else if (areaToLoad)
        loadArea(*areaToLoad);
    else if (!levelToLoad.empty())
        loadNewLevel(levelToLoad);
}

void Level::moveScorePops()
{
    // Sets dt for itself, since measureStep does not run while the main loop is stopped. It leaves
    // offsetDT alone for the first tick afterwards.
    dt = std::min(game().TD_CALC.getTD(), DT_MAX);
    for (ScorePop& text : scorePopVec) {
        text.updateObj();
        text.drawObj();
    }
}

void Level::renderLsr()
{
    const AnimClockSet fired = animTmrs.takeFired();
    const bool frozen = gsMngr().gameState() == GameStates::FREEZE;

    // Whatever animates off screen does so on the slow clock.
    for (AnimatedObject& object : frozen || fired.contains(ANIM_SLOW_TMR) ? AO_DCT : awakeObjects) {
        // In a freeze the animatesInFreeze mark alone decides, whether the object is in view or
        // not; otherwise it must be on screen or be marked to animate off it.
        if (frozen ? object.animatesInFreeze : object.onScreen || object.animatesOffScreen)
            object.animateOn(fired);
    }
    for (Ground& ground : GROUND_ANIM_DCT) {
        // All item blocks glow in step, in view or not.
        if (ground.type == Ground::Type::Brick || ground.awake())
            ground.animateOn(fired);
    }
    for (Enemy& enemy : CHANGE_COLOR_OBJS_DCT)
        enemy.showFlashing();
    if (fired.contains(ANIM_SLOW_TMR))
        tsTxt->animateCoin();
    if (player->replaceColor)
        player->updClone();
}

void Level::enterFrameHandler()
{
    // Outside play and watch mode the enemies keep the flash frame they were last given.
    if (!gsMngr().playing() && gsMngr().gameState() != GameStates::WATCH)
        return;
    for (Enemy& enemy : CHANGE_COLOR_OBJS_DCT)
        enemy.returnFromFlashFrame();
}

}
