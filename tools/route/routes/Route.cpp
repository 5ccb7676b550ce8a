/*
 * Turns play into driver scripts and scripts back into play. find searches for a way and stores
 * what the pad recorded behind a fixed opening; replay demands that same opening, starts the game
 * to match and feeds the remaining lines to a driver, handing each wait to its caller. check is a
 * replay with a referee looking on after every wait. The opening is compared as text, so a change
 * to it makes replay reject the files written before.
 */
#include "routes/Route.h"

#include "characters/Character.h"
#include "common/Files.h"
#include "harness/Driver.h"
#include "level/Level.h"
#include "managers/StatManager.h"
#include "routes/Campaign.h"
#include "routes/Referee.h"
#include "routes/Search.h"

namespace drov::route {
namespace {

constexpr int LONGEST_ENDING = 60'000;  // ms from the pole or the axe to what comes next

}

std::vector<std::string> allLevels()
{
    std::vector<std::string> levels;
    for (int world = 1; world <= StatManager::LAST_WORLD; ++world) {
        for (int level = 1; level <= StatManager::DUNGEON_LEVEL_NUM; ++level)
            levels.push_back(std::to_string(world) + '-' + std::to_string(level));
    }
    return levels;
}

std::vector<Route> Route::all()
{
    // The campaign has to stay at index 0, because the soak tool draws its levels from index 1 on.
    std::vector routes{campaign()};
    for (const std::string& level : allLevels()) {
        for (const CastMember& member : Cast::ALL)
            routes.push_back({level, std::string(member.key)});
    }
    return routes;
}

std::filesystem::path Route::file() const
{
    return std::filesystem::path(DROVANTA_ROUTES) / (name() + ".route");
}

std::string Route::opening() const
{
    return isCampaign() ? "seed 1\n" : concat("seed 1\nstart ", level, "a ", character, " 1\n");
}

void Route::replay(Harness& game, const std::function<bool(double)>& wait) const
{
    const std::string script = pack::readFile(file());
    if (!script.starts_with(opening()))
        throw std::runtime_error("it must begin with " + opening());
    if (isCampaign())
        game.boot();
    else
        game.start(level, character, Character::DEF_PS);

    Driver driver(game);
    for (const std::string_view line : split(std::string_view(script).substr(opening().size()), "\n")) {
        // Zero marks a line that is not a wait, so an unknown command ends in the error below, as
        // do "wait 0" and "wait 150". For "down" and "up" it makes the loop below do nothing.
        const int ms = line.starts_with("wait ") ? std::stoi(std::string(line.substr(5))) : 0;
        if (line.starts_with("down ") || line.starts_with("up "))
            driver.execute(std::string(line));
        else if (!line.empty() && (ms <= 0 || ms % Gamepad::STEP != 0))
            throw std::runtime_error(concat("a player could not do \"", line, '"'));

        // A "wait 300" becomes three calls, so the caller sees the game between them and can stop
        // in the middle of a line.
        for (int left = ms; left > 0; left -= Gamepad::STEP) {
            if (!wait(Gamepad::STEP))
                return;
        }
    }
}

void Route::check(const AssetLibrary& assets) const
{
    Harness game(assets);
    Referee referee;
    replay(game, [&](double ms) {
        game.wait(ms);
        referee.watch();
        return true;
    });

    // Touching the pole is not enough for a single level: the count is then 1, but the script must
    // also last until the ending is over.
    const bool complete = isCampaign()
                              ? referee.levelsFinished() == std::ssize(allLevels()) && atTitleScreen()
                              : referee.levelsFinished() == 1 && hasMovedOnFrom(level);
    if (!complete)
        throw std::runtime_error("it stops short of its end");
}

void Route::find(const AssetLibrary& assets, int maxRounds, std::uint32_t seed) const
{
    Harness game(assets);
    Gamepad pad(game);
    const auto finishLevel = [&] {
        // Remembered before the search, since another level or none may be running once the ending
        // is over.
        const std::string playing = Level::levelInstance->fullLevStr();
        Search(pad).play(maxRounds, seed);
        if (!pad.idleUntil([&] { return hasMovedOnFrom(playing); }, LONGEST_ENDING))
            throw std::runtime_error(playing + " does not end after its pole or axe");
    };

    if (isCampaign()) {
        game.boot();
        playCampaign(pad, finishLevel);
    } else {
        game.start(level, character, Character::DEF_PS);
        finishLevel();
    }
    // An exception above skips this, so a failed search leaves an earlier file as it was.
    pack::writeFile(file(), opening() + pad.script());
}

}
