#include "sdl/RendererProbe.h"

#include "sdl/EndingSignals.h"
#include "services/Process.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace drov {

namespace {

using GetString = const GLubyte* (*)(GLenum);

constexpr int LOWEST_FREE_DESCRIPTOR = STDERR_FILENO + 1;

/// What the drivers are told in the asking process, which only wants a name. A driver that draws on the
/// processor would start a thread for each core, and one may fill a cache of compiled shaders in the
/// player's home: neither is of any use here, and both cost room that the game may be short of.
constexpr std::pair<const char*, const char*> LIGHTER_DRIVERS[] = {{"LP_NUM_THREADS", "0"},
                                                                   {"MESA_SHADER_CACHE_DISABLE", "true"}};

/// Keeps whatever the asking process or its drivers say, or leave behind when they fail, from the player:
/// its outputs go nowhere, it has no terminal that it could open, and no core file is made of it. It dies
/// with the game, which has no more use for it then. False if it cannot be made silent.
bool silence(pid_t game)
{
    const int nowhere = open("/dev/null", O_RDWR);
    if (nowhere < 0)
        return false;
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (dup2(nowhere, standard) < 0)
            return false;
    }
    if (nowhere >= LOWEST_FREE_DESCRIPTOR)
        close(nowhere);
    setsid();  // a session of its own has no controlling terminal, so "/dev/tty" leads nowhere
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    prctl(PR_SET_DUMPABLE, 0);  // nor is its memory handed to a program that collects cores
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    return getppid() == game;  // else the game went before it could be told
}

/// What the asking process writes before it ends. It never returns into the game.
[[noreturn]] void tellRenderer(pid_t game, int answerPipe)
{
    resetSignalsToEnd();  // the game's way of ending is not the probe's, which has no frames to finish
    // The game may have been started with its standard descriptors closed, and so have been given the pipe
    // among them, which the silence would otherwise take over.
    const int output = fcntl(answerPipe, F_DUPFD_CLOEXEC, LOWEST_FREE_DESCRIPTOR);
    if (output < 0 || !silence(game))
        _exit(EXIT_SUCCESS);  // it does not ask where it would be heard, and so gives no name
    for (const auto& [variable, value] : LIGHTER_DRIVERS)
        setenv(variable, value, 1);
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
    _exit(EXIT_SUCCESS);  // without the game's own clean-up, which belongs to the game
}

/// How a process that was reaped ended, where it did not end as it should.
std::string failureOf(int status)
{
    const bool asItShould = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    return asItShould ? "" : endingOf(status);
}

}

RendererProbe::RendererProbe()
{
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        trouble = std::string("could not be started: ") + std::strerror(errno);
        return;
    }
    const pid_t game = getpid();
    asker = fork();
    if (asker == 0)
        tellRenderer(game, ends[1]);
    if (asker < 0)
        trouble = std::string("could not be started: ") + std::strerror(errno);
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
    int status = 0;
    if (asker > 0 && waitpid(asker, &status, 0) == asker && trouble.empty())
        trouble = failureOf(status);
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
