/*
 * Fills a level from an area's two grids, terrain and objects, or from a snapshot of an earlier
 * visit. Cells are visited row by row, and each builds a ground piece, scenery or an object, or
 * just leaves a note about the area. Things that depend on one another, such as flag and pole,
 * boss and bridge or a pair of pulleys, are collected on the way and joined after the last cell,
 * since either may come first. Errors are rethrown with the level and the place in the grid.
 */
#include "level/LevelBuilder.h"

#include "assets/AssetLibrary.h"
#include "characters/Character.h"
#include "enemies/Gravok.h"
#include "enemies/PitVacuum.h"
#include "errors/Errors.h"
#include "graphics/Scenery.h"
#include "ground/Brick.h"
#include "ground/GravokBridge.h"
#include "ground/Platform.h"
#include "level/CellTables.h"
#include "level/EnemySpawner.h"
#include "level/Level.h"
#include "pickups/FlagPole.h"
#include "pickups/GravokAxe.h"
#include "pickups/PipeTransporter.h"

namespace drov {
namespace {

constexpr double HALF_TILE = TILE_SIZE / 2.0;

double shiftOf(Cell cell)
{
    return cell.has("&&shiftRight") ? HALF_TILE : 0;
}

// What a brick can hold; other objects in a brick's cell are built on their own.
bool fitsInBlock(Cell object)
{
    return object.has("coin") || object.has("mushroom") || object.has("star")
           || object.has("vineTransferStart");
}

}

// The player must exist already, because cells ask for its identity. The steps after the first use
// what the cells have collected, so they cannot move ahead of it.
void LevelBuilder::buildLevel()
{
    forEachCell([this](Cell terrain, Cell object) { buildCell(terrain, object); });
    pairPulleys();
    setUpBoss();
    PitVacuum::setUpPitVacs(pitVacVec);
    spawnZones.createSpawners(level);
    teleporters.setUpTeleporters(level, [this](Point at, const std::string& reason) { fail(at, reason); });
    tieTogether();
}

// Pulleys, pits, boss and teleporters are not set up again here. The restored objects are only
// rearmed and noted, so that `tieTogether` finds the pole and the flag as it does after a fresh
// build.
void LevelBuilder::rebuildLevel(const AreaSnapshot& snapshot)
{
    level.AO_DCT.addItem(*level.player);
    for (AnimatedObject& object : snapshot.objects) {
        level.AO_DCT.addItem(object);
        object.rearm();
        noteObject(object);
    }
    level.GROUND_DCT = snapshot.ground;
    for (Ground& ground : level.GROUND_DCT)
        ground.rearm();
    for (Scenery& scenery : snapshot.scenery) {
        level.addScenery(scenery);
        noteScenery(scenery);
    }
    level.hwPnt = snapshot.hwPnt;
    level.ENEMY_SPAWNER_DCT = snapshot.spawners;
    for (EnemySpawner& spawner : level.ENEMY_SPAWNER_DCT)
        spawner.rearm();

    // The player is a new one, and knows nothing of the area yet.
    forEachCell([this](Cell, Cell object) {
        if (object.has("playerStart"))
            placePlayer(object);
        else if (object.has("vineTransferPit"))
            level.player->getPitTransfer(object.destination());
    });
    tieTogether();
}

void LevelBuilder::forEachCell(const std::function<void(Cell, Cell)>& visit)
{
    for (std::size_t row = 0; row < area.map.size(); ++row) {
        for (std::size_t column = 0; column < area.map[row].size(); ++column) {
            // `corner` is the top left of the cell being visited. `foot` and the placing methods
            // read it, so they give the right place only during a visit.
            corner = {static_cast<double>(column * TILE_SIZE), static_cast<double>(row * TILE_SIZE)};
            try {
                // The object grid needs a cell for each cell of the terrain grid, as both are read
                // with the same indices.
                visit(area.map[row][column], area.pickups[row][column]);
            } catch (const CellError& error) {
                fail(corner, error.what());
            } catch (const AssetError& error) {
                fail(corner, error.what());
            }
        }
    }
}

void LevelBuilder::buildCell(Cell terrain, Cell object)
{
    // Helps over gaps and up walls are there only for the characters that need them.
    if (object.has("&&charHorz") && !level.player->identity.usesHorzObjs)
        object = {};
    if (terrain.has("&&charVert") && !level.player->identity.usesVertObjs)
        terrain = {};

    if (const auto ground = makeGround(terrain)) {
        // A fitting object is moved into the brick and leaves a blank behind, so that it is not
        // built a second time below.
        if (auto* brick = ground->as<Brick>())
            brick->getPickup(fitsInBlock(object) ? std::exchange(object, {}) : Cell());
        placeGround(*ground, terrain);
    } else if (!terrain.blank()) {
        // Terrain that builds no ground is taken for scenery, so a misspelt ground name ends up
        // here too.
        placeScenery(terrain);
    } else if (level.waterLevel && corner.y == STAGE_HEIGHT - TILE_SIZE) {
        // Under water, an empty cell in the row that touches the bottom of the stage is a pit.
        placePitVacuum();
    }
    if (!object.blank())
        buildObject(object);
}

void LevelBuilder::placeGround(Ground& ground, Cell terrain)
{
    // Springs are placed by the bottom middle of the cell, platforms by the top middle and other
    // pieces by the top left corner.
    if (ground.type == Ground::Type::Spring)
        ground.moveTo(foot(terrain).x, foot(terrain).y);
    else if (ground.type == Ground::Type::Platform)
        ground.moveTo(foot(terrain).x, corner.y);
    else
        ground.moveTo(corner.x + shiftOf(terrain), corner.y);
    // Read before the piece is added: the first gets 0, the next 1, matching their places in the
    // list.
    ground.order = level.GROUND_DCT.length();
    level.GROUND_DCT.addItem(ground);
    ground.initiate();
    if (ground.is<GravokBridge>())
        gbVec.push_back(&ground);
}

void LevelBuilder::placeScenery(Cell terrain)
{
    const auto scenery = create<Scenery>(terrain.name());
    // With "&&shiftRight" scenery moves half a tile to the right, and a "sceneryTxt" half a tile
    // up as well.
    scenery->moveTo(corner.x + shiftOf(terrain),
                    corner.y - (terrain.has("sceneryTxt") ? shiftOf(terrain) : 0));
    level.addScenery(*scenery);
    noteScenery(*scenery);

    // The whole text must match here, so a chain with any property is not recognised.
    if (terrain.text() == "bridgeChain")
        gbChain = scenery.get();
    if (terrain.has("pullyCorner"))
        pullyCornerVec.push_back(scenery.get());
    // A pole may span several cells. The first one visited creates the object, and `noteObject`
    // then sets `level.flagPole`, which stops the others.
    if (terrain.has("flag") && terrain.has("Pole") && !level.flagPole) {
        const auto pole = create<FlagPole>(corner.x);
        level.addToLevelNow(pole);
        noteObject(*pole);
    }
}

void LevelBuilder::noteScenery(Scenery& scenery)
{
    if (scenery.isFlagCloth())
        flag = &scenery;
}

void LevelBuilder::placePitVacuum()
{
    const auto vacuum = create<PitVacuum>();
    vacuum->moveTo(corner.x, corner.y);
    level.AO_DCT.addItem(*vacuum);
    vacuum->initiate();
    pitVacVec.push_back(vacuum.get());
}

void LevelBuilder::buildObject(Cell object)
{
    // Markers come first, since a "vineTransferPit" only tells the player where a pit leads.
    if (buildMarker(object))
        return;
    if (object.has("playerStart")) {
        placePlayer(object);
    } else if (object.has("platform")) {
        // A platform is ground although it stands in the object grid, so it is made here and has
        // no row in the object table.
        const auto platform = create<Platform>(object);
        platform->pullyCornerX = corner.x;
        placeGround(*platform, object);
    } else if (const auto made = makeObject(object)) {
        place(made, object);
    }
}

/// Cells that build no object of their own, but say something about the area.
bool LevelBuilder::buildMarker(Cell object)
{
    // The marker is placed by a blank cell, so a shift in its own text has no effect on it.
    if (object.has("teleporter"))
        teleporters.addCell(object, foot({}));
    else if (object.has("vine") && object.has("TransferPit"))
        level.player->getPitTransfer(object.destination());
    else if (object.has("gameStateWatch"))
        level.watchModeOverride = true;
    else if (object.has("halfwayPoint"))
        level.hwPnt = Point{corner.x + shiftOf(object), foot(object).y};
    else if (object.has("gravokFireBallStart"))
        gfbX = corner.x;
    else
        return spawnZones.addCell(object, corner.x);
    return true;
}

void LevelBuilder::place(const std::shared_ptr<AnimatedObject>& object, Cell cell)
{
    // Objects stand on the bottom edge of their cell, but projectiles are centred in it: a full
    // tile below the corner, less half a tile.
    object->moveTo(foot(cell).x, foot(cell).y - (object->kind == LevObj::Kind::Projectile ? HALF_TILE : 0));
    level.AO_DCT.addItem(*object);
    object->initiate();
    noteObject(*object);
}

void LevelBuilder::placePlayer(Cell object)
{
    place(level.player, object);
    playerPlaced = true;
}

// Remembers the objects that others must find later. Both a fresh build and a restored one pass
// through here, so a new kind of landmark needs only one entry.
void LevelBuilder::noteObject(AnimatedObject& object)
{
    if (auto* pole = object.as<FlagPole>()) {
        level.flagPole = pole;
    } else if (object.is<Gravok>()) {
        level.gravok = &object;
    } else if (object.is<GravokAxe>()) {
        level.gravokAxe = &object;
    } else if (object.is<LevelExit>()) {
        level.ending.setExit({object.x, object.y});
    } else if (auto* marker = object.as<PipeTransporter>()) {
        // Nobody falls out of the sky into an area that they have not been in.
        if (marker->isArrival()
            && (marker->pipeInt != PipeTransporter::PIT_EXIT || level.previouslyVisitedArea))
            pTransVec.push_back(marker);
    }
}

void LevelBuilder::tieTogether()
{
    // The flag is set by `placePlayer`, which both ways of building reach through the
    // "playerStart" cell.
    if (!playerPlaced)
        throw LevelError(area.levelString, "it has no \"playerStart\"");
    if (level.flagPole) {
        if (!flag)
            fail({level.flagPole->x, level.flagPole->y}, "the pole has no flag");
        level.flagPole->rcvFlag(*flag);
    }
}

void LevelBuilder::pairPulleys()
{
    const auto forEachPulley = [this](const auto& step) {
        for (Platform& platform : level.platVec) {
            // No cell is being visited any more, so errors are caught here and placed by the
            // corner that the platform kept from its own cell.
            try {
                if (platform.hangsOnRope())
                    step(platform);
            } catch (const CellError& error) {
                fail({platform.pullyCornerX, platform.y}, error.what());
            }
        }
    };
    // Step 1 is finished for all hanging platforms before step 2 begins for the first.
    forEachPulley([this](Platform& platform) { platform.getPartnerStep1(pullyCornerVec); });
    forEachPulley([](Platform& platform) { platform.getPartnerStep2(); });
}

void LevelBuilder::setUpBoss()
{
    Gravok* boss = level.gravok ? level.gravok->as<Gravok>() : nullptr;
    // A boss gets its position even in an area without an axe; an axe, however, needs both a boss
    // and a bridge.
    if (boss)
        boss->gfbX = gfbX;
    if (!level.gravokAxe)
        return;

    auto& axe = *level.gravokAxe->as<GravokAxe>();
    // The axe stands on the lower edge of its cell. In row 5 its y is 6 tiles, which would be
    // reported as row 6; half a tile less gives 5.5, cut to 5.
    if (!boss || gbVec.empty())
        fail({axe.x, axe.y - HALF_TILE}, boss ? "the axe has no bridge" : "the axe has no boss");
    axe.setUpBridge(*boss, gbVec, gbChain);
}

Point LevelBuilder::foot(Cell cell) const
{
    return {corner.x + HALF_TILE + shiftOf(cell), corner.y + TILE_SIZE};
}

// This must throw and never return: callers such as `tieTogether` use the missing thing right
// after the call. Rows and columns count from 0.
void LevelBuilder::fail(Point at, const std::string& reason) const
{
    const auto tile = [](double px) { return std::to_string(static_cast<int>(px / TILE_SIZE)); };
    throw LevelError(area.levelString, concat("row ", tile(at.y), ", column ", tile(at.x), ": ", reason));
}

}
