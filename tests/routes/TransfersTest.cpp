/*
 * Plays the ways between areas in the real game data, once for each level and each hero. The level
 * data is searched for cells that hold a pipe, a vine or a pit, which gives both the place to
 * start from and the area that must be reached. A test then starts the game there, presses the key
 * that enters the way and waits until the old level is gone and the player stands free in the new
 * one. A last test leaves the player idle at the starts and halfway points.
 */
#include "ground/Brick.h"
#include "level/LevelData.h"
#include "managers/GameStateManager.h"
#include "managers/StatManager.h"
#include "routes/Route.h"
#include "support/Playtest.h"

#include <gtest/gtest.h>
#include <set>

using namespace drov;

namespace {

// A cell of the grid and the point where a player standing in it has the feet.
struct Spot {
    Cell cell;
    Point foot;
};

/// The cells of one level of the real game, as a player meets them.
class Ways : public testing::TestWithParam<std::string> {
protected:
    std::vector<Spot> cells(const std::string& area, std::string_view word) const
    {
        std::vector<Spot> found;
        const auto grid = levels.getCurrentLevel(area).pickups;
        for (std::size_t row = 0; row < grid.size(); ++row) {
            for (std::size_t column = 0; column < grid[row].size(); ++column) {
                // Tiles are 32 wide and high, and the foot is at the middle of the bottom edge.
                // Row 5, column 3 gives (112, 192), or (128, 192) for a cell that is shifted right
                // by half a tile.
                if (const Cell cell = grid[row][column]; cell.has(word))
                    found.push_back(
                        {cell, {column * 32.0 + (cell.has("&&shiftRight") ? 32 : 16), row * 32.0 + 32}});
            }
        }
        return found;
    }

    // A destination of 0 stays in the same area, a single letter names an area of this level, and
    // anything longer names another level, entered at its area a.
    std::string areaAt(const std::string& from, Cell way) const
    {
        const std::string to(way.destination());
        return to == "0" ? from : to.size() == 1 ? GetParam() + to : to + 'a';
    }

    // Collects the areas that can be reached from area a without leaving the level.
    std::set<std::string> areas() const
    {
        std::set<std::string> reached{GetParam() + 'a'};
        // Compares the size before and after each round and stops when a round adds nothing, so
        // ways that lead in a circle do no harm.
        for (std::size_t known = 0; std::exchange(known, reached.size()) != reached.size();) {
            // Walks over a copy, so areas found in this round wait for the next one.
            for (const std::string& area : std::set(reached)) {
                for (const Spot& way : cells(area, "&&pTransDest=")) {
                    if (way.cell.destination().size() == 1)
                        reached.insert(areaAt(area, way.cell));
                }
            }
        }
        return reached;
    }

    /// Starts in the area, and puts the player there with no enemy to interfere.
    void startAt(const std::string& area, const CastMember& hero, Point foot)
    {
        game.start(area, hero.key, 2);
        if (game.level().watchModeOverrideVine)
            game.waitUntil([] { return gsMngr().playing(); });
        // A little above the ground, which is on screen only after the next tick.
        game.place(foot.x, foot.y - 2);
        // Has to follow the placing, as the camera goes to where the player is at that moment.
        game.level().camera.jumpToPlayer();
        game.player().takeNoDamage = true;
        game.wait(100);
    }

    // Expects the key that enters the way to be held already. A failed assertion returns only from
    // this helper, so the calling test goes on with its next step.
    void expectArrivalIn(const std::string& area)
    {
        // The weak reference empties when the old level is destroyed, which shows that the change
        // has happened; game.level() then gives the new one.
        const Weak<Level> left = &game.level();
        ASSERT_TRUE(game.waitUntil([&] { return !left; }, 15000));
        // Lets go of whichever key the test held, so that the player does not walk on or enter
        // another way on arrival.
        for (const Key key : {Key::Up, Key::Down, Key::Right})
            game.release(key);
        ASSERT_EQ(statMngr().curLev, area);
        // For a way into another level, the right name is all that is checked.
        if (!area.starts_with(GetParam()))
            return;

        // Being in play is not enough: a player who came out inside a wall would be stuck there.
        const auto standsFree = [&] {
            return gsMngr().playing() && game.player().onGround && !game.player().stuckInWall;
        };
        EXPECT_TRUE(game.waitUntil(standsFree));
        EXPECT_FALSE(game.player().dead);
    }

    /// Through the first pit that the sky area has.
    void fallOutOf(const std::string& sky)
    {
        const Spot pit = cells(sky, "vineTransferPit").at(0);
        game.place(pit.foot.x, 600);
        expectArrivalIn(areaAt(sky, pit.cell));
        // The player has to land exactly at the first vine end of the area below.
        EXPECT_EQ(game.player().x, cells(areaAt(sky, pit.cell), "vineEnd").at(0).foot.x);
    }

    const LevelData levels{gameAssets().text(LevelData::ASSET_NAME)};
    Playtest game;
};

}

TEST_P(Ways, EveryPipeLeadsEveryoneToItsAreaAndSetsThemFree)
{
    for (const std::string& area : areas()) {
        for (const Spot& pipe : cells(area, "pipeTransporterGlobal")) {
            for (const CastMember& hero : Cast::ALL) {
                // An end is where a pipe comes out, so there is nothing to enter.
                if (pipe.cell.has("End"))
                    continue;
                // Names the area, cell and hero in failures that are reported from inside the
                // helpers.
                SCOPED_TRACE(concat(area, ' ', pipe.cell.text(), ' ', hero.key));
                startAt(area, hero, pipe.foot);
                game.press(pipe.cell.has("Vert") ? Key::Down : Key::Right);
                expectArrivalIn(areaAt(area, pipe.cell));
            }
        }
    }
}

TEST_P(Ways, EveryVineLeadsEveryoneToTheSkyAndItsPitLeadsBack)
{
    for (const std::string& area : areas()) {
        for (const Spot& vine : cells(area, "vineTransferStart")) {
            for (const CastMember& hero : Cast::ALL) {
                if (vine.cell.destination().empty())
                    continue;
                SCOPED_TRACE(concat(area, ' ', vine.cell.text(), ' ', hero.key));
                // Starts one tile higher than the foot of the vine's cell, as the brick that holds
                // the vine fills that cell.
                startAt(area, hero, {vine.foot.x, vine.foot.y - TILE_SIZE});
                for (Brick* brick : game.all<Brick>()) {
                    // Finds the brick by the middle of its bottom edge, which is the foot of the
                    // cell, and strikes it to bring out the vine before climbing.
                    if (brick->hMidX == vine.foot.x && brick->hBot == vine.foot.y)
                        brick->hitByAttack(1);
                }
                game.press(Key::Up);
                expectArrivalIn(areaAt(area, vine.cell));
                fallOutOf(areaAt(area, vine.cell));
            }
        }
    }
}

TEST_P(Ways, NobodyComesToHarmInTwoIdleSecondsAtAStartOrAHalfwayPoint)
{
    const std::string halfway(levels.getCurrentLevel(GetParam()).hwArea);
    for (const CastMember& hero : Cast::ALL) {
        // These starts do not go through startAt, so the player can be hurt and enemies are left
        // in place.
        for (const std::string& area : areas()) {
            game.start(area, hero.key, 1);
            game.wait(2000);
            EXPECT_FALSE(game.player().dead) << area << ' ' << hero.key;
        }
        // Levels whose name ends in 4 are not tried at a halfway point.
        if (GetParam().ends_with('4'))
            continue;

        game.start(GetParam(), hero.key, 1);
        // Must be set before the reload, which then leads to the halfway area instead of the first
        // one.
        statMngr().passedHw = true;
        game.level().reloadLevel();
        game.wait(100);
        game.tap(Key::Jump);
        ASSERT_TRUE(game.waitUntil([] { return gsMngr().playing(); }));
        EXPECT_EQ(statMngr().curLev, GetParam() + halfway);
        // The position is compared before the idle wait, while the player is still where the level
        // put them.
        EXPECT_EQ(game.player().x, game.level().hwPnt.value().x);
        game.wait(2000);
        EXPECT_FALSE(game.player().dead) << "halfway, " << hero.key;
    }
}

// Makes one run of each test per level, with the level's name as the parameter.
INSTANTIATE_TEST_SUITE_P(Level, Ways, testing::ValuesIn(route::allLevels()));
