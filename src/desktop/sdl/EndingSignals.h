#pragma once

#include <array>
#include <csignal>

namespace drov {

/// The signals with names whose default is to end a process without a core. Whoever sends one means the game
/// to end, but not in the middle of a save. SIGPIPE is one too, which the game ignores
/// (`ignoreSignalsOfFailedWrites`).
inline constexpr std::array NAMED_SIGNALS_TO_END{SIGHUP,    SIGINT,  SIGTERM, SIGUSR1, SIGUSR2,  SIGALRM,
                                                 SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,  SIGSTKFLT};

/// Calls `each` with every signal that the game ends on: those, and every real-time signal, from SIGRTMIN to
/// SIGRTMAX, which end a process by default as well and which nothing in the game uses. The C library keeps a
/// few below SIGRTMIN for its own threads, and so tells only as the game runs where the range starts. Nothing
/// is allocated, as a child between fork and exec may not.
template <typename Each>
void forEachSignalToEnd(const Each& each)
{
    for (const int signal : NAMED_SIGNALS_TO_END)
        each(signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        each(signal);
}

/// Has each of those that the game finds at its default end it as the window's close button does: after the
/// frame in hand, and so after a save under way, with exit code 0. One that it finds ignored, as nohup leaves
/// a hang-up, stays ignored, for the programs that it starts too. A signal that dumps a core still does. It
/// must come before SDL starts, which is told to leave them all to the game.
void endOnSignals();

/// Whether one of those signals has come since, to whichever of the game's threads.
bool signalledToEnd();

/// Gives the signals that the game took back their defaults, so that one ends it as it would any program: in
/// a child process that never returns into the game (it is safe there between fork and exec), and once
/// nothing of the game's is under way any more.
void resetSignalsToEnd();

}
