// What a player meets: the real game, or routes played on the real clock, in a real window on the display
// that the benchmark is given, with none of SDL's variables set.
#include "Bench.h"
#include "Launch.h"
#include "routes/Route.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <malloc.h>
#include <sstream>
#include <sys/shm.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace drov::bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr double PLAY_SECONDS = 60;
constexpr double WHOLE_ROUTE = 1e6;  // s; longer than any
constexpr auto PATIENCE = 5s;        // for a first picture
constexpr auto LOOK_AGAIN = 1ms;  // as often as a look at the whole display costs the display server little
constexpr std::uint32_t RGB = 0xFFFFFF;

/// Clears the variables by which SDL could be told to show the picture otherwise.
void noVariables()
{
    for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "SDL_RENDER_DRIVER",
                             "SDL_FRAMEBUFFER_ACCELERATION", "SDL_VIDEO_DUMMY_SAVE_FRAMES"})
        unsetenv(name);
}

bool hasDisplay(benchmark::State& state)
{
    if (!getenv("DISPLAY"))
        state.SkipWithError("there is no display");
    return getenv("DISPLAY") != nullptr;
}

/// The whole display, read through shared memory so that looking costs the display server little.
class Screen {
public:
    Screen() : display(XOpenDisplay(nullptr))
    {
        if (!display || !XShmQueryExtension(display))
            throw std::runtime_error("there is no display with shared memory");
        const int screen = DefaultScreen(display);
        image =
            XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                            nullptr, &segment, DisplayWidth(display, screen), DisplayHeight(display, screen));
        segment.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height,
                               IPC_CREAT | 0600);
        segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
        segment.readOnly = False;
        XShmAttach(display, &segment);
        shmctl(segment.shmid, IPC_RMID, nullptr);  // goes once both sides have let go
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen()
    {
        XShmDetach(display, &segment);
        XDestroyImage(image);
        shmdt(segment.shmaddr);
        XCloseDisplay(display);
    }

    /// Whether any pixel of the display is other than black.
    bool showsAnything()
    {
        XShmGetImage(display, DefaultRootWindow(display), image, 0, 0, AllPlanes);
        for (int y = 0; y < image->height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
            for (int x = 0; x < image->width; ++x) {
                if ((row[x] & RGB) != 0)
                    return true;
            }
        }
        return false;
    }

private:
    Display* display;
    XShmSegmentInfo segment{};
    XImage* image = nullptr;
};

/// From starting the game to the first picture on the display that is not all black: the loading screen.
void startToFirstPictureInWindow(benchmark::State& state)
{
    std::optional<Screen> screen;
    try {
        screen.emplace();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    const auto blackWithin = [&](auto patience) {
        const auto until = std::chrono::steady_clock::now() + patience;
        while (screen->showsAnything() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(10ms);
        return !screen->showsAnything();
    };
    if (!blackWithin(0s)) {
        state.SkipWithError("the display must start black, as a new one does");
        return;
    }

    std::vector<double> times;
    for ([[maybe_unused]] const auto iteration : state) {
        const auto began = std::chrono::steady_clock::now();
        const pid_t game = launch(gameBesideTool(), {}, fs::temp_directory_path(), noVariables);
        while (!screen->showsAnything() && std::chrono::steady_clock::now() - began < PATIENCE)
            std::this_thread::sleep_for(LOOK_AGAIN);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - began;
        state.SetIterationTime(elapsed.count());
        times.push_back(elapsed.count() * 1e3);
        end(game);
        blackWithin(PATIENCE);
    }
    std::ranges::sort(times);
    state.counters["min_ms"] = times.front();
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["max_ms"] = times.back();
}
BENCHMARK(startToFirstPictureInWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

/// The real game at the title screen, with the whole pack loaded and the music playing.
void residentMemoryInWindow(benchmark::State& state)
{
    if (!hasDisplay(state))
        return;
    for ([[maybe_unused]] const auto iteration : state) {
        const pid_t game = launch(gameBesideTool(), {}, ".", noVariables);
        std::this_thread::sleep_for(5s);
        state.counters["peak_MB"] = residentPeakMB(game);
        end(game);
    }
}
BENCHMARK(residentMemoryInWindow)->Iterations(1)->Unit(benchmark::kSecond);

/// The level whose route, played without a window, holds the most heap at its highest.
std::string heaviestLevel()
{
    const auto heap = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    std::string heaviest;
    std::size_t most = 0;
    for (const std::string& level : route::allLevels()) {
        Harness game(gameAssets());
        std::size_t peak = 0;
        int steps = 0;
        route::Route{level, "dusko"}.replay(game, [&](double ms) {
            game.wait(ms);
            game.sounds.clear();
            if (++steps % 10 == 0)
                peak = std::max(peak, heap());
            return true;
        });
        if (peak > most)
            std::tie(most, heaviest) = std::tuple(peak, level);
    }
    return heaviest;
}

struct Played {
    double processorShare = 0;  ///< of one core
    double peakMB = 0;
    long frames = 0;
    long dropped = 0;
};

/// Plays the routes of `levels` in a window, each for `seconds` at most, as the game shows pictures or as
/// SDL's renderer does on its own, with the variables that `prepare` sets.
Played playInWindow(const std::string& shownBy, double seconds, const std::vector<std::string>& levels,
                    const std::function<void()>& prepare)
{
    std::vector arguments{shownBy, std::to_string(seconds)};
    arguments.insert(arguments.end(), levels.begin(), levels.end());
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("cannot make a pipe");
    const pid_t player =
        launch(packBesideTool().replace_filename("drovanta-window-play"), arguments, ".", prepare, ends[1]);
    close(ends[1]);
    std::string said;
    for (std::array<char, 256> chunk{}; true;) {
        const ssize_t count = read(ends[0], chunk.data(), chunk.size());
        if (count <= 0)
            break;
        said.append(chunk.data(), static_cast<std::size_t>(count));
    }
    close(ends[0]);
    int status = 0;
    waitpid(player, &status, 0);

    Played played;
    double processorMs = 0;
    double realMs = 0;
    std::istringstream words(said);
    for (std::string word; words >> word;) {
        if (word == "frames")
            words >> played.frames;
        else if (word == "dropped")
            words >> played.dropped;
        else if (word == "cpu_ms")
            words >> processorMs;
        else if (word == "real_ms")
            words >> realMs;
        else if (word == "peak_MB")
            words >> played.peakMB;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || realMs <= 0)
        throw std::runtime_error("the routes could not be played in a window");
    played.processorShare = processorMs / realMs;
    return played;
}

/// The whole route of the level that holds the most memory, in the game's window.
void playHeaviestLevelInWindow(benchmark::State& state)
{
    if (!hasDisplay(state))
        return;
    const std::string heaviest = heaviestLevel();
    state.SetLabel(heaviest);
    for ([[maybe_unused]] const auto iteration : state) {
        try {
            const Played played = playInWindow("game", WHOLE_ROUTE, {heaviest}, noVariables);
            state.counters["peak_MB"] = played.peakMB;
            state.counters["cpu_pct"] = played.processorShare * 100;
            state.counters["dropped"] = static_cast<double>(played.dropped);
            state.counters["frames"] = static_cast<double>(played.frames);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}
BENCHMARK(playHeaviestLevelInWindow)->Iterations(1)->Unit(benchmark::kSecond);

/// A minute of play over the routes, an equal share of it from the start of each level's, shown as the game
/// shows it, as it was shown before (SDL's default renderer), and as SDL's renderer shows it when told to
/// draw on the processor.
void playRoutesInWindows(benchmark::State& state)
{
    if (!hasDisplay(state))
        return;
    const std::vector<std::string> levels = route::allLevels();
    const double share = PLAY_SECONDS / static_cast<double>(levels.size());
    const auto plainSoftware = [] {
        noVariables();
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    };
    for ([[maybe_unused]] const auto iteration : state) {
        try {
            const Played game = playInWindow("game", share, levels, noVariables);
            const Played before = playInWindow("renderer", share, levels, noVariables);
            const Played software = playInWindow("renderer", share, levels, plainSoftware);
            for (const auto& [name, played] : {std::pair("game", game), std::pair("before", before),
                                               std::pair("plain_software", software)}) {
                state.counters[std::string(name) + "_cpu_pct"] = played.processorShare * 100;
                state.counters[std::string(name) + "_peak_MB"] = played.peakMB;
                state.counters[std::string(name) + "_dropped"] = static_cast<double>(played.dropped);
                state.counters[std::string(name) + "_frames"] = static_cast<double>(played.frames);
            }
            state.counters["game_cpu_x_plain_software"] = game.processorShare / software.processorShare;
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}
BENCHMARK(playRoutesInWindows)->Iterations(1)->Unit(benchmark::kSecond);

}
}
