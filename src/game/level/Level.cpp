/*
 * Sets up an area's fixed data and manages how objects enter and leave it. Newcomers wait in one
 * queue and destroyed objects in another, so the lists of live objects change at set points and
 * not in the middle of a hit or an update. `addObj` and `destroyObj` empty these queues.
 */
#include "level/Level.h"

#include "data/MusicTypes.h"
#include "data/ScoreValue.h"
#include "graphics/Scenery.h"
#include "graphics/ScorePop.h"
#include "ground/Ground.h"
#include "level/LevelData.h"
#include "managers/EventManager.h"
#include "managers/StatManager.h"
#include "projectiles/Projectile.h"

namespace drov {

// The level string is read by position: "1-2b" gives world 1, level 2 and area 'b', so both
// numbers must be single digits. The width comes from the first row, so the map needs at least
// one.
Level::Level(const AreaData& area, bool newLev)
    : worldNum(area.levelString[0] - '0'), levNum(area.levelString[2] - '0'), areaStr(area.levelString[3]),
      newLev(newLev), hwArea(area.hwArea), timeLeftTot(area.timeLeftTot), bgmType(area.music),
      waterLevel(area.music == MusicTypes::WATER),
      mapWidth(static_cast<int>(area.map.front().size()) * TILE_SIZE),
      LOOP_TMR(LOOP_TMR_INT, CustomTimer::ENDLESS, [this] { gameLoop(); }),
      moveDuringFreezeTmr(LOOP_TMR_INT, CustomTimer::ENDLESS, [this] { moveScorePops(); })
{
    levelInstance = this;
}

Level::~Level()
{
    // Another level may have registered itself already, and its pointer must survive.
    if (levelInstance == this)
        levelInstance = nullptr;
}

std::string Level::fullLevStr() const
{
    return std::to_string(worldNum) + '-' + std::to_string(levNum);
}

bool Level::isCastle() const
{
    return levNum == StatManager::DUNGEON_LEVEL_NUM;
}

void Level::addToLevel(const std::shared_ptr<AnimatedObject>& object)
{
    ADD_DCT.addItem(*object);
}

void Level::addToLevelNow(const std::shared_ptr<AnimatedObject>& object)
{
    addToLevel(object);
    addObj();
}

void Level::addObj()
{
    // Taking the first entry until none is left also lets in whatever `initiate` queues. The
    // object enters the live lists before it leaves the queue, so it always has an owner.
    while (AnimatedObject* object = ADD_DCT.first()) {
        AO_DCT.addItem(*object);
        awakeObjects.addItem(*object);
        ADD_DCT.removeItem(*object);
        if (auto* shot = object->as<Projectile>(); shot && shot->projOrigin == Projectile::Origin::Player)
            PLAYER_PROJ_DCT.addItem(*shot);
        object->initiate();
    }
}

void Level::addScenery(Scenery& scenery)
{
    SCENERY_DCT.addItem(scenery);
    sceneryWindow.invalidate();
}

void Level::removeScenery(Scenery& scenery)
{
    scenery.removeFromParent();
    SCENERY_DCT.removeItem(scenery);
    sceneryWindow.invalidate();
}

void Level::removeGround(Ground& ground)
{
    GROUND_DCT.removeItem(ground);
    GROUND_ANIM_DCT.removeItem(ground);
    groundWindow.invalidate();
}

void Level::destroy(LevObj& object)
{
    object.visible = false;
    // The flag keeps an object that is destroyed twice from being queued twice.
    if (!std::exchange(object.destroyed, true))
        DESTROY_DCT.addItem(object);
}

void Level::destroyObj()
{
    while (LevObj* object = DESTROY_DCT.first()) {
        // An object may be destroyed while it still waits to join; without this it would enter the
        // area afterwards.
        if (auto* moving = object->as<AnimatedObject>())
            ADD_DCT.removeItem(*moving);
        object->cleanUp();
        object->removeFromParent();
        // This goes last, as the entry may be all that keeps the object alive.
        DESTROY_DCT.removeItem(*object);
    }
}

void Level::destroyAllEnemiesAndProjectilesOnScreen()
{
    for (AnimatedObject& object : AO_DCT) {
        if (object.awake() && (object.kind == LevObj::Kind::Enemy || object.kind == LevObj::Kind::Projectile))
            object.destroy();
    }
}

void Level::scorePop(int points, double atX, double atY)
{
    spawn<ScorePop>(points, Point{atX, atY}, ScorePop::Pace::Normal);
    if (points == ScoreValue::EARN_NEW_LIFE_NUM_VAL)
        statMngr().addLife();
    else
        eventMngr().addPoints(points);
}

}
