/*
 * Runs the closing show of a level and reports the level beaten once the show and the win music
 * are both over. An ordinary ending raises the flag and launches fireworks one after another, then
 * starts the end timer; a dungeon ending starts that timer directly. The music has a timer of its
 * own, and whichever of the two ends last calls beatLevel. The exit must be set before the flag is
 * raised, since flag and fireworks are placed from it.
 */
#include "level/LevelEnding.h"

#include "data/FireworkLocations.h"
#include "level/Layer.h"
#include "level/Level.h"
#include "projectiles/Effects.h"

namespace drov {
namespace {

constexpr double WIN_END_TMR_NORMAL_DUR = 2000;     // ms
constexpr double WIN_END_TMR_FIREWORKS_DUR = 1000;  // ms, after the last firework
constexpr double WIN_END_TMR_DUNGEON_DUR = 3500;    // ms
constexpr double WIN_MUSIC_TAIL = 1000;             // ms
constexpr double RAISE_CASTLE_FLAG_INT = 90;        // px/s

// In px from the exit.
constexpr Point FLAG_START{-48, -160};
constexpr double FLAG_END_Y = -185.6;
constexpr double FIREWORK_PIVOT_Y = -192;

/// It ends at the large mill, which has no flag and is wider.
constexpr int LEVEL_BEFORE_CASTLE = 3;

struct CastleFlag : Clip {
    CastleFlag() : Clip("CastleFlag") {}
    int layer() const override { return Layer::CASTLE_FLAG; }
};

}

LevelEnding::LevelEnding(Level& level)
    : level(level), winEndTmr(0, CustomTimer::ONCE,
                              [this] {
                                  winEndTmrComplete = true;
                                  finishIfDone();
                              }),
      winEndTmrMusic(0, CustomTimer::ONCE, [this] { finishIfDone(); })
{
}

void LevelEnding::raiseFlag(int fireworks)
{
    if (level.levNum != LEVEL_BEFORE_CASTLE) {
        castleFlag = level.add<CastleFlag>();
        castleFlag->moveTo(exit.x + FLAG_START.x, exit.y + FLAG_START.y);
        level.sortChildrenByLayer();
    }
    fireworksInAll = fireworks;
    if (fireworks > 0)
        launchNextFirework();
    else
        startEndTmr(WIN_END_TMR_NORMAL_DUR);
}

void LevelEnding::moveCastleFlag()
{
    // Up is towards smaller y, so max() stops the flag at its end height. With the exit at y 384
    // it climbs from 224 to trunc(198.4) = 198, which takes about 0.3 s at 90 px/s.
    if (castleFlag)
        castleFlag->y =
            std::max(castleFlag->y - RAISE_CASTLE_FLAG_INT * level.dt, std::trunc(exit.y + FLAG_END_Y));
}

void LevelEnding::launchNextFirework()
{
    // It takes one call more than there are fireworks: with three, calls one to three launch
    // offsets 0 to 2, and the fourth starts the end timer. raiseFlag makes just the first of these
    // calls.
    if (fireworksLaunched == fireworksInAll) {
        startEndTmr(WIN_END_TMR_FIREWORKS_DUR);
        return;
    }
    const Point offset = FireworkLocations::FW_6_ARR.at(fireworksLaunched++);
    const double pivotX = exit.x + FLAG_START.x + (level.levNum == LEVEL_BEFORE_CASTLE ? TILE_SIZE : 0);
    level.spawn<Firework>(Point{pivotX + offset.x, exit.y + FIREWORK_PIVOT_Y + offset.y});
}

void LevelEnding::startWinEndTmrMusic(double songDuration)
{
    winEndTmrMusic.setDelay(songDuration + WIN_MUSIC_TAIL);
    winEndTmrMusic.restart();
}

void LevelEnding::startDungeonEndTmr()
{
    startEndTmr(WIN_END_TMR_DUNGEON_DUR);
}

void LevelEnding::startEndTmr(double ms)
{
    winEndTmr.setDelay(ms);
    winEndTmr.restart();
}

void LevelEnding::finishIfDone()
{
    // Both timers end up here, in either order. A music timer that was never started does not hold
    // the level up, but one that has just fired must already count as stopped inside its own
    // callback.
    if (winEndTmrComplete && !winEndTmrMusic.running())
        level.beatLevel();
}

}
