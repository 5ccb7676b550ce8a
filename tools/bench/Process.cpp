#include "Bench.h"
#include "Launch.h"
#include "routes/Route.h"
#include "services/Mixer.h"
#include "sound/SoundNames.h"

#include <malloc.h>
#include <thread>
#include <unistd.h>

namespace drov::bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr double MB = 1024 * 1024;

/// Starts the real game in `folder` on SDL's dummy drivers, which can save each picture that is shown.
pid_t launchGame(const fs::path& folder, bool savePictures)
{
    return launch(gameBesideTool(), {}, folder, [savePictures] {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (savePictures)
            setenv("SDL_VIDEO_DUMMY_SAVE_FRAMES", "1", 1);
    });
}

void startToFirstPicture(benchmark::State& state)
{
    const fs::path folder = fs::temp_directory_path() / ("drovanta-bench-" + std::to_string(getpid()));
    for ([[maybe_unused]] const auto iteration : state) {
        fs::create_directory(folder);
        const auto began = std::chrono::steady_clock::now();
        const auto elapsed = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - began);
        };
        const pid_t game = launchGame(folder, true);
        while (fs::is_empty(folder) && elapsed() < 5s)
            std::this_thread::sleep_for(1ms);
        state.SetIterationTime(elapsed().count());
        end(game);
        fs::remove_all(folder);
    }
}
BENCHMARK(startToFirstPicture)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

/// At the title screen, with the whole pack loaded and the music playing.
void residentMemory(benchmark::State& state)
{
    for ([[maybe_unused]] const auto iteration : state) {
        const pid_t game = launchGame(".", false);
        std::this_thread::sleep_for(5s);
        state.counters["peak_MB"] = residentPeakMB(game);
        end(game);
    }
}
BENCHMARK(residentMemory)->Iterations(1)->Unit(benchmark::kSecond);

/// The heap that is in use, beyond the assets, at its highest and at the end of each of two playthroughs.
void campaignTwice(benchmark::State& state)
{
    const auto heap = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
    const AssetLibrary& assets = gameAssets();
    const double before = heap();
    for ([[maybe_unused]] const auto iteration : state) {
        for (const std::string pass : {"first", "second"}) {
            Harness game(assets);
            double peak = 0;
            int steps = 0;
            route::Route::campaign().replay(game, [&](double ms) {
                game.wait(ms);
                game.sounds.clear();
                if (++steps % 50 == 0)
                    peak = std::max(peak, heap());
                return true;
            });
            state.counters[pass + "_peak_MB"] = (peak - before) / MB;
            state.counters[pass + "_end_MB"] = (heap() - before) / MB;
        }
    }
}
BENCHMARK(campaignTwice)->Iterations(1)->Unit(benchmark::kSecond);

/// What the game's thread does to start a track in its middle.
void startTrack(benchmark::State& state)
{
    const SoundAsset& track = gameAssets().sound(SoundNames::BGM_GAME_ENDING);
    Mixer mixer;
    for ([[maybe_unused]] const auto iteration : state)
        mixer.play(1, track, {.start = track.length() / 2});
}
BENCHMARK(startTrack)->Unit(benchmark::kMillisecond);

}
}
