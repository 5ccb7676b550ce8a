#include "sdl/EndingSignals.h"

#include <SDL.h>
#include <atomic>
#include <cerrno>

namespace drov {

namespace {

// The handler runs on whichever thread the signal finds unblocked: SDL's sound thread blocks only some of the
// signals, and the pack reader's threads block none, while only the main thread reads the flag. Blocking them
// in every other thread would take every library that starts one to do so as well; an atomic flag holds
// wherever the signal lands. It must be lock-free to be set in a handler.
std::atomic<bool> signalled{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void noteSignal(int /*signal*/)
{
    // Whatever the signal came between may be about to read errno, which the handler leaves as it was.
    const int saved = errno;
    signalled.store(true);
    errno = saved;
}

bool isHandledBy(int signal, void (*handler)(int))
{
    struct sigaction found {};
    return sigaction(signal, nullptr, &found) == 0 && found.sa_handler == handler;
}

/// Has the signal go to that handler, or to a default.
void handle(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;  // what it interrupts, a save's write say, goes on
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}

void endOnSignals()
{
    // SDL would take SIGINT and SIGTERM where it finds them at their default, to the same effect by a quit
    // event; one way for all of them is simpler to follow.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    forEachSignalToEnd([](int signal) {
        if (isHandledBy(signal, SIG_DFL))
            handle(signal, noteSignal);
    });
}

bool signalledToEnd()
{
    return signalled.load();
}

void resetSignalsToEnd()
{
    forEachSignalToEnd([](int signal) {
        if (isHandledBy(signal, noteSignal))
            handle(signal, SIG_DFL);
    });
}

}
