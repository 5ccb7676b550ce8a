#include "sdl/EndingSignals.h"

#include "services/Process.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <thread>

namespace drov {
namespace {

void (*handlerOf(int signal))(int)
{
    struct sigaction found {};
    sigaction(signal, nullptr, &found);
    return found.sa_handler;
}

/// The signals that a program that the game starts ignores, from the system's own word for it.
std::uint64_t ignoredByAProgram()
{
    Process cat({"cat", "/proc/self/status"}, Process::Role::Asked);
    while (!cat.exitCode())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string& status = cat.output();
    const std::size_t line = status.find("SigIgn:");
    return line == std::string::npos ? ~0ull : std::stoull(status.substr(line + 7), nullptr, 16);
}

std::uint64_t bitOf(int signal)
{
    return 1ull << (signal - 1);
}

/// Every signal that the game ends on, the real-time ones among them.
std::vector<int> signalsToEnd()
{
    std::vector<int> signals;
    forEachSignalToEnd([&](int signal) { signals.push_back(signal); });
    return signals;
}

/// Each signal that would end the game outright is caught but one that it was started ignoring, which it and
/// what it starts go on ignoring; a signal that dumps a core is left alone. Once caught, none of them ends
/// the game by itself, and a child of the game's that takes them back ends as any program would.
TEST(EndingSignals, AreCaughtUnlessTheGameFindsThemIgnoredAndCanBeGivenBackTheirDefaults)
{
    const auto inAChild = [] {
        std::ostringstream wrong;
        const std::vector<int> signals = signalsToEnd();
        for (const int signal : {SIGRTMIN, SIGRTMIN + 5, SIGRTMAX}) {
            if (std::find(signals.begin(), signals.end(), signal) == signals.end())
                wrong << "real-time signal " << signal << " is not among those to end on\n";
        }
        // As the game's starter may have left them.
        const auto startedIgnoring = [](int signal) { return signal == SIGUSR1 || signal == SIGRTMIN + 1; };
        for (const int signal : signals)
            std::signal(signal, startedIgnoring(signal) ? SIG_IGN : SIG_DFL);
        endOnSignals();

        for (const int signal : signals) {
            const bool ignored = handlerOf(signal) == SIG_IGN;
            if (startedIgnoring(signal) ? !ignored : (ignored || handlerOf(signal) == SIG_DFL))
                wrong << strsignal(signal) << " is not as it should be in the game\n";
            if (((ignoredByAProgram() & bitOf(signal)) != 0) != startedIgnoring(signal))
                wrong << strsignal(signal) << " is not as the game found it in a program that it starts\n";
        }
        if (handlerOf(SIGQUIT) != SIG_DFL)
            wrong << "a signal that dumps a core is caught\n";

        if (signalledToEnd())
            wrong << "signalled before any signal\n";
        for (const int signal : signals)
            raise(signal);  // ends the child here if one is not caught
        if (!signalledToEnd())
            wrong << "not signalled after the signals\n";

        resetSignalsToEnd();
        for (const int signal : signals) {
            if (handlerOf(signal) != (startedIgnoring(signal) ? SIG_IGN : SIG_DFL))
                wrong << strsignal(signal) << " is not as the game found it after the reset\n";
        }
        std::cerr << wrong.str();
        std::_Exit(wrong.str().empty() ? 0 : 1);
    };
    EXPECT_EXIT(inAChild(), testing::ExitedWithCode(0), "^$");
}

}
}
