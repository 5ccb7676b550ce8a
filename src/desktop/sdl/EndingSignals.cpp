#include "sdl/EndingSignals.h"

#include <SDL.h>

namespace drov {

namespace {

volatile std::sig_atomic_t signalled = 0;

void noteSignal(int /*signal*/)
{
    signalled = 1;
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
    for (const int signal : SIGNALS_TO_END) {
        if (isHandledBy(signal, SIG_DFL))
            handle(signal, noteSignal);
    }
}

bool signalledToEnd()
{
    return signalled != 0;
}

void resetSignalsToEnd()
{
    for (const int signal : SIGNALS_TO_END) {
        if (isHandledBy(signal, noteSignal))
            handle(signal, SIG_DFL);
    }
}

}
