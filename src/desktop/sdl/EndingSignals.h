#pragma once

#include <array>
#include <csignal>

namespace drov {

/// The signals whose default is to end a process without a core. Whoever sends one means the game to end, but
/// not in the middle of a save. SIGPIPE is one too, which the game ignores (`ignoreSignalsOfFailedWrites`),
/// and so are the real-time signals, which are left to whatever library may use them.
inline constexpr std::array SIGNALS_TO_END{SIGHUP,    SIGINT,  SIGTERM, SIGUSR1, SIGUSR2,  SIGALRM,
                                           SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,  SIGSTKFLT};

/// Has each of those that the game finds at its default end it as the window's close button does: after the
/// frame in hand, and so after a save under way, with exit code 0. One that it finds ignored, as nohup leaves
/// a hang-up, stays ignored, for the programs that it starts too. A signal that dumps a core still does. It
/// must come before SDL starts, which is told to leave them all to the game.
void endOnSignals();

/// Whether one of those signals has come since.
bool signalledToEnd();

/// Gives the signals that the game took back their defaults, so that one ends it as it would any program: in
/// a child process that never returns into the game (it is safe there between fork and exec), and once
/// nothing of the game's is under way any more.
void resetSignalsToEnd();

}
