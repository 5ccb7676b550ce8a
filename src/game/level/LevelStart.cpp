/*
 * Brings an area to life, from its grids or from a snapshot, and hands control to the clocks. The
 * player is made first, then the builder fills the level, and the player is moved if it arrives
 * through an exit or restarts at the halfway point. After that the display is cut down to the
 * stage window and a first collision check and drawing are done. The signals and timers start once
 * all this is in place, and beginPlay chooses between normal play and a watched entrance.
 */
#include "level/Level.h"

#include "characters/CharacterFactory.h"
#include "graphics/Scenery.h"
#include "graphics/TopScreenText.h"
#include "host/Runtime.h"
#include "level/LevelBuilder.h"
#include "managers/ButtonManager.h"
#include "managers/EventManager.h"
#include "managers/GameStateManager.h"
#include "managers/SoundManager.h"
#include "managers/StatManager.h"
#include "managers/TutorialManager.h"
#include "pickups/PipeTransporter.h"

namespace drov {
namespace {

constexpr double HW_ENEMY_REMOVAL_DIST = 192;  // px

}

void Level::start(const AreaData& area, std::optional<AreaSnapshot> snapshot)
{
    previouslyVisitedArea = snapshot.has_value();
    bg = add<Background>(area.background);

    // The player comes first, because every other object takes note of it when it is made.
    player = createCharacter(statMngr().curCharNum);
    player->pState = statMngr().pStateVec.at(statMngr().curCharNum);
    eventMngr().getLevelVars();

    LevelBuilder builder(*this, area);
    if (snapshot)
        builder.rebuildLevel(*snapshot);
    else
        builder.buildLevel();
    initiateLevel(builder.arrivals());
}

void Level::initiateLevel(const std::vector<PipeTransporter*>& arrivals)
{
    tsTxt = bg->add<TopScreenText>();
    sndMngr().startLevel();
    statMngr().startNewLevel();

    // An exit takes precedence over the halfway point, so a player who comes through a pipe after
    // passing it still arrives at that pipe.
    if (statMngr().exitNumber() != 0 && !arrivals.empty())
        changePlayerLoc(arrivals, statMngr().exitNumber());
    else if (statMngr().passedHw && hwPnt)
        startAtHalfwayPoint();
    camera.jumpToPlayer();
    beingBuilt = false;

    // Every object has put itself on display. From here on the stage window decides.
    removeAllChildren();
    addChild(bg);
    addChild(player);
    updLevTiles();

    // Settles the player's contacts before the first tick, so that the first drawing already shows
    // the result.
    collisions.checkCollisions(*player);
    player->firstCollisionCheck();
    for (AnimatedObject& object : AO_DCT)
        object.drawObj();

    render = runtime().stage().render.connect([this] { renderLsr(); });
    enterFrame = runtime().stage().enterFrame.connect([this] { enterFrameHandler(); });
    animTmrs.start();
    LOOP_TMR.start();
    btnMngr().sendPlayerBtns();
    beginPlay();
}

void Level::changePlayerLoc(const std::vector<PipeTransporter*>& arrivals, int exit)
{
    const auto arrival = std::ranges::find(arrivals, exit, &PipeTransporter::pipeInt);
    // With no matching arrival the player stays where it is.
    if (arrival == arrivals.end())
        return;
    // A positive exit number makes the player rise or sink out of a pipe; a negative one just puts
    // it at the arrival's position.
    if (exit > 0)
        player->exitPipeVert(**arrival);
    else
        placePlayer({(*arrival)->x, (*arrival)->y});
}

void Level::startAtHalfwayPoint()
{
    placePlayer(*hwPnt);
    for (AnimatedObject& object : AO_DCT) {
        // Clears enemies around the restart, by straight-line distance. One that is 150 px across
        // and 100 px up is about 180 px away and goes; at 150 and 120 it is just over 192 px away
        // and stays.
        const double distance = std::hypot(object.x - player->x, object.y - player->y);
        if (object.kind == LevObj::Kind::Enemy && distance < HW_ENEMY_REMOVAL_DIST)
            object.destroy();
    }
    destroyObj();
}

void Level::placePlayer(Point position)
{
    // Current and next position are set together, and the last hit points are made equal to the
    // new ones. Otherwise the jump would look like movement, and collisions could be judged along
    // the way from the old place.
    player->x = player->nx = position.x;
    player->y = player->ny = position.y;
    player->setHitPoints();
    player->setLastHitPointsToCurrent();
}

void Level::beginPlay()
{
    if (!watchModeOverride && !watchModeOverrideVine) {
        gsMngr().setGameState(GameStates::PLAY);
        if (tutMngr().tutorialsEnabled())
            tutMngr().startLevel(*player);
        return;
    }

    gsMngr().setGameState(GameStates::WATCH);
    tsTxt->hideTime();
    // A pipe entrance wins if both overrides are set.
    if (watchModeOverride) {
        player->activateWatchModeEnterPipe();
        return;
    }
    // The buttons are released first, so that the release cannot undo the upBtn set for the climb.
    btnMngr().relPlyrBtns();
    player->upBtn = true;
    player->visible = false;
    // In a fresh area the vine still has to grow, and then starts the climb itself.
    if (player->vineToClimb)
        player->climbVineStarter(*player->vineToClimb);
}

}
