#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace drov {

/// Another program, started with an argument list and never through a shell. Nothing here waits for it.
class Process {
public:
    /// The exit code of a program that could not be started, or was killed.
    static constexpr int FAILED = -1;

    enum class Role {
        Asked,     ///< its output is kept, and it is ended with this object
        Launched,  ///< it goes its own way, and may outlive the game
    };

    Process(std::vector<std::string> command, Role role);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// None while the program runs.
    std::optional<int> exitCode();

    /// Whole once there is an exit code.
    const std::string& output() const { return printed; }

private:
    void takeOutput();

    pid_t id = 0;
    int outputPipe = -1;
    std::optional<int> result;
    std::string printed;
};

}
