#include "Monkey.h"
#include "assets/PackReader.h"
#include "characters/Character.h"
#include "harness/PackFile.h"
#include "level/Level.h"
#include "managers/GameStateManager.h"
#include "pickups/PowerUps.h"
#include "routes/Referee.h"
#include "routes/Route.h"
#include "utils/Strings.h"

#include <cstdio>
#include <unistd.h>

using namespace drov;

namespace {

constexpr const char* USAGE = "usage: drovanta-soak --minutes N [--first BOUT]";
constexpr double MEAL = 1100;            // ms
constexpr double BOUT = 45'000;          // ms of random play
constexpr double LONGEST_LEAD = 90'000;  // ms of a route before it, so that all of a level is seen

/// Drops power-ups on the player, which routes leave alone.
void feed(Harness& game, int pState)
{
    for (int meal = Character::DEF_PS; meal < pState && gsMngr().playing(); ++meal) {
        Level& level = *Level::levelInstance;
        level.spawn<Mushroom>("red").moveTo(level.player->x, level.player->y);
        game.wait(MEAL);
    }
}

/// Bouts go through every level and character, then through the same in the next power state.
/// Every eighth starts at the title screen instead.
void setUpBout(Harness& game, int bout)
{
    static const auto routes = route::Route::all();
    const int levelRoutes = static_cast<int>(routes.size()) - 1;
    Random random;
    random.seed(bout);
    if (bout % 8 == 7) {
        game.boot();
        return;
    }

    const int turn = bout - bout / 8;
    const int stride = 33;  // shares no factor with their number, so a short run still meets many
    const route::Route& route = routes[1 + turn * stride % levelRoutes];
    double lead = random.between(0, LONGEST_LEAD);
    route.replay(game, [&](double ms) {
        game.wait(ms);
        return (lead -= ms) > 0 && !route::reachedGoal();
    });
    feed(game, 1 + turn / levelRoutes % Character::MAX_PS);
}

}

int main(int argc, char** argv)
{
    const std::vector<std::string> options(argv + 1, argv + argc);
    if ((options.size() != 2 && (options.size() != 4 || options[2] != "--first"))
        || options[0] != "--minutes") {
        std::fprintf(stderr, "%s\n", USAGE);
        return 1;
    }
    // Each bout's line goes out whole as it is made, even into a file, so that a sanitizer's abort in a later
    // bout loses none of those before it.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int first = options.size() == 4 ? std::atoi(options[3].c_str()) : 0;
    const int bouts = static_cast<int>(std::ceil(std::atof(options[1].c_str()) * 60'000 / BOUT));
    const auto saveFile =
        std::filesystem::temp_directory_path() / concat("drovanta-soak-", std::to_string(getpid()));
    const AssetLibrary assets = loadPack(packBesideTool());

    int failures = 0;
    for (int bout = first; bout < first + bouts; ++bout) {
        try {
            Harness game(assets);
            setUpBout(game, bout);
            Monkey monkey(game, bout, saveFile);
            monkey.playFor(BOUT);
            monkey.expectAWayBackToPlay();
        } catch (const std::exception& error) {
            std::printf("bout %d: %s\n", bout, error.what());
            ++failures;
        }
    }
    std::filesystem::remove(saveFile);
    std::printf("%d of %d bouts of %.0f s went wrong\n", failures, bouts, BOUT / 1000);
    return failures == 0 ? 0 : 1;
}
