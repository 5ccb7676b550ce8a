#include "sdl/Application.h"

#include "host/Quoting.h"
#include "sdl/EndingSignals.h"
#include "services/FramePacer.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <sys/stat.h>
#include <thread>

namespace drov {

namespace fs = std::filesystem;

namespace {

constexpr auto PACK_NAME = "drovanta.pack";
constexpr auto ICON_CLIP = "Icon";

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Whether the pack is there. Throws, saying why, when it is not known.
bool packIsIn(const fs::path& folder)
{
    const fs::path pack = folder / PACK_NAME;
    struct stat found {};
    if (stat(pack.c_str(), &found) == 0)
        return true;
    if (errno == ENOENT || errno == ENOTDIR)
        return false;
    throw PackError(inQuotes(pack) + ": " + std::strerror(errno));
}

/// The folder of the pack and the pages: the executable's own, or else the install prefix's.
fs::path findDataFolder()
{
    fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
    fs::path installed = (beside / DROVANTA_DATA_FROM_BIN).lexically_normal();
    if (packIsIn(beside))
        return beside;
    if (packIsIn(installed))
        return installed;
    throw PackError(std::string(PACK_NAME) + " is missing: it is neither at " + inQuotes(beside / PACK_NAME)
                    + " nor at " + inQuotes(installed / PACK_NAME));
}

}

Application::Application(int stageWidth, int stageHeight)
    : dataFolder(findDataFolder()),
      window(stageWidth, stageHeight, [this](const std::string& line) { host.report(line); }),
      host({.pageFolder = dataFolder / "pages", .packFile = dataFolder / PACK_NAME}),
      game(host, stageWidth, stageHeight), input(game, {0, 0, 1.0 * stageWidth, 1.0 * stageHeight}),
      loader(dataFolder / PACK_NAME, game.assets)
{
    game.random.seed(std::random_device{}());
}

Application::~Application()
{
    // A waiting answer may own objects of the game, which must go before their runtime.
    host.abandonErrands();
}

void Application::run()
{
    const auto began = Clock::now();
    for (FramePacer pacer; takeInput();) {
        takeAssets();
        for (const auto& answer : host.poll())
            game.dispatch(answer);
        pacer.setRefreshRate(window.refreshRate());
        game.scheduler.advance(pacer.step(Milliseconds(Clock::now() - began).count()));
        game.displayFrame();
        window.show(game.picture());
        // Speakers can take a tenth of a second to open, which the first picture need not wait for.
        if (!soundTried)
            openSound();
        std::this_thread::sleep_until(began + Milliseconds(pacer.nextFrameAt()));
    }
}

void Application::openSound()
{
    soundTried = true;
    try {
        soundDevice.emplace(mixer);
        game.audio.speakers = &mixer;
    } catch (const SdlError& error) {
        host.report(std::string("playing silently, as ") + error.what());
    }
}

void Application::takeAssets()
{
    loader.poll();
    game.loading = {loader.progress().bytesLoaded(), loader.progress().bytesTotal()};

    if (!iconSet && game.assets.hasClip(ICON_CLIP)) {
        window.setIcon(game.assets.clip(ICON_CLIP).frames.front().art);
        iconSet = true;
    }
}

bool Application::takeInput()
{
    if (signalledToEnd())
        return false;

    // While text input is on, an input method may swallow the keys that steer the character.
    const bool typing = game.stage().focus != nullptr;
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE))
        typing ? SDL_StartTextInput() : SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT)
            return false;
        window.handle(event);
        input.handle(event);
    }
    return true;
}

}
