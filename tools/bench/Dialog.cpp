// What the outside world costs the game while a file dialog is open.
#include "Bench.h"
#include "Launch.h"
#include "services/DesktopHost.h"

#include <fstream>
#include <thread>
#include <unistd.h>

namespace drov::bench {
namespace {

namespace fs = std::filesystem;
constexpr auto FRAME = std::chrono::microseconds(16'667);
constexpr int FRAMES = 300;

/// A dialog that never answers and never stops complaining, polled once a frame as the game polls it: the
/// share of a core that the game's thread gives it, and how much the game grows meanwhile.
void dialogThatNeverStops(benchmark::State& state)
{
    const fs::path folder = fs::temp_directory_path() / ("drovanta-bench-dialog-" + std::to_string(getpid()));
    fs::create_directory(folder);
    const fs::path dialog = folder / "dialog";
    std::ofstream(dialog) << "#!/bin/sh\nexec yes 'a complaint without end' >&2\n";
    fs::permissions(dialog, fs::perms::owner_all);

    for ([[maybe_unused]] const auto iteration : state) {
        DesktopHost host({.pageFolder = folder, .dialogProgram = dialog.string()});
        host.openFile("Saves", "*.txt", [](auto, const auto&) {});
        const double before = residentMB(getpid());
        const double busy = timed([&] {
            for (int frame = 0; frame < FRAMES; ++frame) {
                const auto next = std::chrono::steady_clock::now() + FRAME;
                for (const auto& answer : host.poll())
                    answer();
                std::this_thread::sleep_until(next);
            }
        });
        const double seconds = FRAMES * std::chrono::duration<double>(FRAME).count();
        state.counters["core_percent"] = 100 * busy / 1e3 / seconds;
        state.counters["grown_MB"] = residentMB(getpid()) - before;
        host.abandonErrands();
    }
    fs::remove_all(folder);
}
BENCHMARK(dialogThatNeverStops)->Iterations(1)->Unit(benchmark::kSecond);

}
}
