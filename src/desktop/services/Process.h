#pragma once

#include <map>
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
        Asked,     ///< its output and complaints are kept, and it is ended with this object
        Launched,  ///< it goes its own way, and may outlive the game
    };

    /// What the program's environment has other than the game's: a variable with a value is set, one
    /// without is taken away.
    using Environment = std::map<std::string, std::optional<std::string>>;

    Process(std::vector<std::string> command, Role role, const Environment& changes = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// None while the program runs.
    std::optional<int> exitCode();

    /// How the program ended, in words: "could not be started: …", "ended with code 5" or "was killed by …".
    std::string ending() const;

    /// Whole once there is an exit code.
    const std::string& output() const { return printed; }

    /// The last line of what it said on its standard error, once there is an exit code.
    std::string lastComplaint() const;

private:
    static void take(int pipe, std::string& into, std::size_t most);
    void takeOutput();

    pid_t id = 0;
    int outputPipe = -1;
    int complaintPipe = -1;
    int startError = 0;  ///< why the program could not be started, or waited for
    int status = 0;
    std::optional<int> result;
    std::string printed;
    std::string complaints;  ///< the end of them
};

}
