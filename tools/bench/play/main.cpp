// Plays recorded routes in a real window on the real clock, and tells what that cost the process.
// Usage: drovanta-window-play game|renderer SECONDS LEVEL...
//
// Each level's route is played for SECONDS at most, from its start, and the levels one after another.
// "game" shows the picture as the game does. "renderer" shows it as SDL's renderer does on its own, which
// is how the game showed it before, for comparison in the same run.
#include "FrameClock.h"
#include "Launch.h"
#include "RendererWindow.h"
#include "assets/PackReader.h"
#include "data/ScreenSize.h"
#include "harness/PackFile.h"
#include "routes/Route.h"
#include "sdl/SoundDevice.h"
#include "sdl/Window.h"
#include "services/DesktopHost.h"
#include "services/Mixer.h"

#include <iostream>
#include <optional>
#include <unistd.h>

int main(int argc, char** argv)
{
    using namespace drov;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 3 || (arguments[0] != "game" && arguments[0] != "renderer")) {
        std::cerr << "usage: drovanta-window-play game|renderer SECONDS LEVEL...\n";
        return 2;
    }
    try {
        const int width = ScreenSize::SCREEN_WIDTH;
        const int height = ScreenSize::SCREEN_HEIGHT;
        // The game's window first, while the process has one thread.
        std::optional<Window> gameWindow;
        std::optional<RendererWindow> rendererWindow;
        if (arguments[0] == "game")
            gameWindow.emplace(width, height, [](const std::string& line) {
                std::cerr << "drovanta-window-play: " << line << '\n';
            });
        else
            rendererWindow.emplace(width, height);
        const auto show = [&](const Image& picture) {
            for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
                if (gameWindow)
                    gameWindow->handle(event);
            }
            gameWindow ? gameWindow->show(picture) : rendererWindow->show(picture);
        };

        // What the game holds besides: its outside world, idle here, and speakers, which on a machine without
        // any still load the sound libraries.
        const DesktopHost outside({});
        Mixer mixer;
        std::optional<SoundDevice> speakers;
        try {
            speakers.emplace(mixer);
        } catch (const SdlError&) {
            // playing silently
        }

        Harness game(loadPack(packBesideTool()));
        const double longest = std::stod(arguments[1]) * 1000;
        FrameClock clock;
        for (auto level = arguments.begin() + 2; level != arguments.end(); ++level) {
            const double ends = clock.realMs() + longest;
            route::Route({*level, "dusko"}).replay(game, [&](double ms) {
                clock.play(
                    ms, [&](double step) { game.wait(step); }, [&] { show(runtime().picture()); });
                return clock.realMs() < ends;
            });
        }
        std::cout << "frames " << clock.frames() << " dropped " << clock.dropped() << " cpu_ms "
                  << clock.processorMs() << " real_ms " << clock.realMs() << " peak_MB "
                  << bench::residentPeakMB(getpid()) << std::endl;
    } catch (const std::exception& error) {
        std::cerr << "drovanta-window-play: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
