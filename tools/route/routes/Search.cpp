/*
 * Finds a way through a level by trial in forked copies of the game. play starts a copy that runs
 * explore, which walks to a chosen trail and from there forks one improvise after another. What a
 * copy learns outlives it only through the shared progress; its game vanishes with it. Each copy
 * is awaited before the next one starts, so at any time just one process writes to the progress.
 * The game of the calling process stays at the start until the solution is played in it.
 */
#include "routes/Search.h"

#include "characters/Character.h"
#include "level/Level.h"
#include "managers/GameStateManager.h"
#include "managers/StatManager.h"
#include "messageBoxes/MessageBox.h"
#include "pickups/Teleporter.h"
#include "routes/Improviser.h"
#include "routes/Referee.h"

namespace drov::route {
namespace {

constexpr int TRIES_PER_ROUND = 8;
constexpr int STEPS_PER_TRY = 50;
constexpr int STEPS_TO_SURVIVE = 4;  // after a spot, for it to count
constexpr double SPOT_SIZE = 16;     // px
constexpr double REGION_SIZE = 128;  // px
constexpr double SPEED_BAND = 120;   // px/s

std::uint32_t hashOf(std::initializer_list<double> numbers)
{
    std::uint32_t hash = 1;
    for (const double number : numbers) {
        // The cast cuts off the fraction, which makes the bands: 40 px / 16 = 2.5 becomes 2, as
        // does anything from 32 to just under 48. Around zero a band is twice as wide, so speeds
        // of -119 and 119 fall together. The step through a signed integer is needed because
        // converting a negative double straight to unsigned is undefined.
        hash = (hash + static_cast<std::uint32_t>(static_cast<std::int64_t>(number))) * 2654435761U;
        hash ^= hash >> 15;
    }
    return hash;
}

std::vector<Rect> touchedCheckpoints()
{
    std::vector<Rect> touched;
    for (AnimatedObject& object : Level::levelInstance->AO_DCT) {
        if (object.hitDistOver != 0 && object.is<Teleporter>()
            && object.as<Teleporter>()->isTouchedCheckPoint())
            touched.push_back(object.boundsRect());
    }
    return touched;
}

/// A tutorial may come up in the middle of a level.
Buttons dismissBox(Buttons held)
{
    // Jump is pressed only when nothing is held, so press and release take turns from step to step
    // and each press is a new one.
    return held == 0 && MessageBox::activeInstance && MessageBox::activeInstance->interactive()
               ? button(ACTION_JUMP)
               : 0;
}

/// Whether the player could stay for a moment where it is.
bool hasFooting()
{
    const Level& level = *Level::levelInstance;
    const Character& player = *level.player;
    const bool holdsOn = player.defyGrav;
    return gsMngr().playing() && (player.onGround || player.onSpring || holdsOn || level.waterLevel);
}

}

// Needs a running level whose clock is still at its start, because the least time is worked out
// from what is left now. The compass is built from levels and levelId, so both must stay declared
// before it.
Search::Search(Gamepad& pad)
    : pad(pad), levelId(Level::levelInstance->fullLevStr()),
      leastTime(Referee::leastTimeLeft(statMngr().timeLeft())),
      levels(runtime().assets.text(LevelData::ASSET_NAME)), compass(levels, levelId)
{
}

void Search::play(int maxRounds, std::uint32_t seed)
{
    progress->random.seed(seed);
    progress->logbook.note(spot(), Logbook::START);
    while (!progress->solution && progress->rounds < maxRounds) {
        // A copy that returns true without a solution may just have met a trail that it cannot
        // reach from where it stands; the next copy sets out from the start again. False means
        // that a try threw or crashed, which ends the search.
        if (!inCopy([&] { return explore(maxRounds); }))
            throw std::runtime_error("the game failed during the search");
    }

    if (!progress->solution) {
        const Logbook::Spot& best = progress->logbook.best();
        const auto tile = [](double px) { return std::to_string(static_cast<int>(px / TILE_SIZE)); };
        throw std::runtime_error(concat("no way found; it got to column ", tile(best.feet.x), ", row ",
                                        tile(best.feet.y - 1), " of ", levelId, best.area));
    }
    // Each solution was extended from START, so there is always a way to it.
    const auto way = progress->logbook.between(Logbook::START, *progress->solution);
    for (const Buttons buttons : *way)
        pad.step(buttons);
}

/// Plays round after round for as long as each starts further along the trail of the one before.
bool Search::explore(int maxRounds)
{
    Logbook::Trail here = Logbook::START;
    while (!progress->solution && progress->rounds < maxRounds) {
        // The game cannot run backwards. If the next trail goes on from here by 5 steps, only
        // those 5 are played; if it branches off earlier, this copy is of no more use.
        const auto way = progress->logbook.between(here, progress->next);
        if (!way)
            break;
        for (const Buttons buttons : *way)
            pad.step(buttons);
        here = progress->next;

        for (int i = 0; i < TRIES_PER_ROUND && !progress->solution; ++i) {
            // Drawn before the fork from the shared generator, so the tries differ and a later
            // copy of explore carries on the sequence.
            const auto seed = static_cast<std::uint32_t>(progress->random.wholeBetween(0, 1 << 30));
            if (!inCopy([&] { return improvise(here, seed); }))
                return false;
        }
        ++progress->rounds;
        progress->next = progress->logbook.choose(progress->random);
    }
    return true;
}

bool Search::improvise(Logbook::Trail from, std::uint32_t seed)
{
    Improviser improviser(compass, seed);
    std::vector<Buttons> played;
    std::vector<std::optional<Logbook::Spot>> spots;
    for (int left = STEPS_PER_TRY; left > 0 && !lost() && !reachedGoal();) {
        const bool inControl = gsMngr().playing();
        played.push_back(inControl ? improviser.choose(pad.held()) : dismissBox(pad.held()));
        pad.step(played.back());
        // An empty entry keeps spots in line with played. lost() has to be asked first, because
        // hasFooting and spot use the level without checking for null.
        spots.push_back(!lost() && hasFooting() ? std::optional(spot()) : std::nullopt);
        // Boxes and scripted sequences do not use up the try. The limit below ends those that go
        // on for too long, at more than 500 steps in all.
        left -= inControl ? 1 : 0;
        if (played.size() > 10 * STEPS_PER_TRY)
            throw std::runtime_error("a scripted sequence does not end");
    }

    Logbook& logbook = progress->logbook;
    Logbook::Trail trail = from;
    for (std::size_t i = 0; i < played.size(); ++i) {
        trail = logbook.extend(trail, played[i]);
        // With 50 steps played, index 45 is the last that can be noted, as 4 steps follow it. This
        // keeps out spots from which the player was about to die.
        if (spots[i] && i + STEPS_TO_SURVIVE < played.size()
            && logbook.wants(*spots[i], logbook.lengthOf(trail)))
            logbook.note(*spots[i], trail);
    }
    // The loop stopped at the goal, so the trail ends with the step that reached it. A goal
    // reached with too little time left counts as lost.
    if (!lost() && reachedGoal())
        progress->solution = trail;
    return true;
}

bool Search::lost() const
{
    const Level* level = Level::levelInstance;
    return !level || level->fullLevStr() != levelId || level->player->dead
           || statMngr().timeLeft() < leastTime;
}

Logbook::Spot Search::spot() const
{
    const Character& player = *Level::levelInstance->player;
    const auto [area, feet] = whereabouts();
    const auto touched = touchedCheckpoints();
    // Touching a checkpoint changes this sum and with it both hashes, so places seen before count
    // as new ones. Being a sum, it does not depend on the order of the objects.
    double maze = 0;
    for (const Rect& column : touched)
        maze += column.x + column.y;
    return {hashOf({1.0 * area, feet.x / SPOT_SIZE, feet.y / SPOT_SIZE, player.vx / SPEED_BAND,
                    1.0 * player.onPlatform, maze}),
            hashOf({1.0 * area, feet.x / REGION_SIZE, feet.y / REGION_SIZE, maze}),
            compass.distance({area, feet}) + compass.detour({area, feet}, touched), area, feet};
}

}
