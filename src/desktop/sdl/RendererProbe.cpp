#include "sdl/RendererProbe.h"

#include "sdl/EndingSignals.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace drov {

namespace {

using GetString = const GLubyte* (*)(GLenum);

/// What the asking process writes before it ends. It never returns into the game.
[[noreturn]] void tellRenderer(int output)
{
    resetSignalsToEnd();  // the game's way of ending is not the probe's, which has no frames to finish
    std::string renderer;
    SDL_Window* window = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) == 0)
        window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window && SDL_GL_CreateContext(window)) {
        const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        if (const GLubyte* text = getString ? getString(GL_RENDERER) : nullptr)
            renderer = reinterpret_cast<const char*>(text);
    }
    [[maybe_unused]] const auto written = write(output, renderer.data(), renderer.size());
    _exit(0);  // without the game's own clean-up, which belongs to the game
}

}

RendererProbe::RendererProbe()
{
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    asker = fork();
    if (asker == 0)
        tellRenderer(ends[1]);
    close(ends[1]);
    reading = ends[0];
    if (asker < 0)
        finish();
}

RendererProbe::~RendererProbe()
{
    if (asker > 0)
        kill(asker, SIGKILL);
    finish();
}

std::optional<std::string> RendererProbe::answer()
{
    for (std::array<char, 256> chunk{}; reading >= 0;) {
        const ssize_t count = read(reading, chunk.data(), chunk.size());
        if (count < 0)
            return std::nullopt;  // nothing yet
        if (count == 0)
            finish();
        name.append(chunk.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
    return name;
}

void RendererProbe::finish()
{
    if (reading >= 0)
        close(reading);
    if (asker > 0)
        waitpid(asker, nullptr, 0);
    reading = -1;
    asker = -1;
}

bool isSoftwareRenderer(const std::string& name)
{
    std::string lower = name;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto says = [&](const char* word) { return lower.find(word) != std::string::npos; };
    return lower.empty() || says("llvmpipe") || says("softpipe") || says("swrast") || says("software");
}

}
