#include "sdl/EndingSignals.h"

#include "services/Process.h"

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

/// Each signal that would end the game outright is caught but one that it was started ignoring, which it and
/// what it starts go on ignoring; a signal that dumps a core is left alone. Once caught, none of them ends
/// the game by itself, and a child of the game's that takes them back ends as any program would.
TEST(EndingSignals, AreCaughtUnlessTheGameFindsThemIgnoredAndCanBeGivenBackTheirDefaults)
{
    const auto inAChild = [] {
        std::ostringstream wrong;
        for (const int signal : SIGNALS_TO_END)
            std::signal(signal, SIG_DFL);
        std::signal(SIGUSR1, SIG_IGN);  // as the game's starter may have left it
        endOnSignals();

        for (const int signal : SIGNALS_TO_END) {
            const bool ignored = handlerOf(signal) == SIG_IGN;
            if (signal == SIGUSR1 ? !ignored : (ignored || handlerOf(signal) == SIG_DFL))
                wrong << strsignal(signal) << " is not as it should be in the game\n";
            if (((ignoredByAProgram() & bitOf(signal)) != 0) != (signal == SIGUSR1))
                wrong << strsignal(signal) << " is not as the game found it in a program that it starts\n";
        }
        if (handlerOf(SIGQUIT) != SIG_DFL)
            wrong << "a signal that dumps a core is caught\n";

        if (signalledToEnd())
            wrong << "signalled before any signal\n";
        for (const int signal : SIGNALS_TO_END)
            raise(signal);  // ends the child here if one is not caught
        if (!signalledToEnd())
            wrong << "not signalled after the signals\n";

        resetSignalsToEnd();
        for (const int signal : SIGNALS_TO_END) {
            if (handlerOf(signal) != (signal == SIGUSR1 ? SIG_IGN : SIG_DFL))
                wrong << strsignal(signal) << " is not as the game found it after the reset\n";
        }
        std::cerr << wrong.str();
        std::_Exit(wrong.str().empty() ? 0 : 1);
    };
    EXPECT_EXIT(inAChild(), testing::ExitedWithCode(0), "^$");
}

}
}
