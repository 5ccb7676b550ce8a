#include "Bench.h"
#include "errors/Errors.h"
#include "level/LevelData.h"
#include "routes/Referee.h"
#include "routes/Route.h"

namespace drov::bench {
namespace {

using route::Route;

/// Replays a route as far as its pole or axe, and hands over each 100 ms to be played.
void playToGoal(Harness& game, const Route& route, const std::function<void(double ms)>& play)
{
    route.replay(game, [&](double ms) {
        play(ms);
        return !route::reachedGoal();
    });
}

/// How many times faster than real time a route's logic runs.
double logicSpeed(const AssetLibrary& assets, const Route& route)
{
    Harness game(assets);
    double played = 0;
    double spent = 0;
    playToGoal(game, route, [&](double ms) {
        spent += timed([&] { game.wait(ms); });
        played += ms;
    });
    return played / spent;
}

/// The ms that each whole frame of a route takes: tick, animation and compositing.
std::vector<double> frameTimes(const Route& route)
{
    Harness game(gameAssets());
    std::vector<double> times;
    playToGoal(game, route, [&](double ms) {
        for (long frame = std::lround(ms / Harness::FRAME); frame > 0; --frame) {
            times.push_back(timed([&] {
                game.wait(Harness::FRAME);
                runtime().picture();
            }));
        }
    });
    return times;
}

/// The ms that a new game takes to start in the level's slowest area.
double buildTime(const std::string& level)
{
    Harness game(gameAssets());
    double slowest = 0;
    for (const char letter : std::string_view("abcdefghijklmnopqrstuvwxyz")) {
        try {
            slowest = std::max(slowest, timed([&] { game.start(level + letter, "pelko", 1); }));
        } catch (const LevelError&) {
            continue;  // the level has no such area
        }
    }
    return slowest;
}

void playLevel(benchmark::State& state, const std::string& level)
{
    for ([[maybe_unused]] const auto iteration : state) {
        double slowest = 1e9;
        for (const char* character : {"pelko", "dusko", "zintar"})
            slowest = std::min(slowest, logicSpeed(gameAssets(), {level, character}));
        std::vector<double> frames = frameTimes({level, "dusko"});
        std::ranges::sort(frames);

        state.counters["logic_x_real_time"] = slowest;
        state.counters["frame_p99_ms"] = frames[frames.size() * 99 / 100];
        state.counters["new_game_and_area_ms"] = buildTime(level);
    }
}

/// One grid, followed by three copies of its ground, scenery, coins and enemies.
std::string fourTimesAsWide(const AreaData::Grid& grid)
{
    std::string text;
    for (const auto& row : grid) {
        std::string cells;
        for (int copy = 0; copy < 4; ++copy) {
            for (const Cell cell : row) {
                const bool unique =
                    cell.has("flag") || cell.has("Point") || cell.has("Start") || cell.has("Exit");
                cells +=
                    concat(cells.empty() ? "" : ",", copy > 0 && unique ? Cell::BLANK_TILE : cell.text());
            }
        }
        text += concat(text.empty() ? "" : "],", cells);
    }
    return "<![CDATA[" + text + "]]>";
}

/// What a tick of 1-1 costs when the level goes on for three times its length behind the pole.
void wideLevel(benchmark::State& state)
{
    const std::string& xml = gameAssets().text(LevelData::ASSET_NAME);
    const LevelData levels(xml);
    const AreaData area = levels.getCurrentLevel("1-1a");
    std::string wideXml = xml;
    wideXml.insert(xml.rfind('<', xml.find("ID=\"1-1\"")),
                   concat("<L ID='1-1' TIME='400'><A ID='a'><MAP>", fourTimesAsWide(area.map),
                          "</MAP><PICKUPS>", fourTimesAsWide(area.pickups), "</PICKUPS><BACKGROUND>",
                          area.background, "</BACKGROUND><MUSIC>", area.music, "</MUSIC></A></L>"));
    AssetLibrary wide = gameAssets();
    wide.add(TextAsset{std::string(LevelData::ASSET_NAME), wideXml});

    double narrowSpeed = 0;
    double wideSpeed = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        narrowSpeed += logicSpeed(gameAssets(), {"1-1", "morlac"});
        wideSpeed += logicSpeed(wide, {"1-1", "morlac"});
    }
    state.counters["cost_x_normal"] = narrowSpeed / wideSpeed;
}
BENCHMARK(wideLevel)->Iterations(5)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool registered = [] {
    for (const std::string& level : route::allLevels())
        benchmark::RegisterBenchmark(("level/" + level).c_str(), playLevel, level)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}
}
