#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace drov {

/// Has a write that the system would end the game for fail instead: one past the file-size limit with EFBIG,
/// and one into a pipe that nobody reads any more with EPIPE. A program that the game starts finds SIGPIPE as
/// the game found it, and a write of its own past the limit fails as the game's does.
void ignoreSignalsOfFailedWrites();

/// How a process that was reaped with that status ended, in words: "ended with code 5" or "was killed by
/// signal 9 (Killed)".
std::string endingOf(int status);

/// Another program, started with an argument list and never through a shell. Nothing here waits for it.
class Process {
public:
    /// The exit code of a program that could not be started, or was killed.
    static constexpr int FAILED = -1;
    /// Of its standard output, more than the game asks any program for.
    static constexpr std::size_t LONGEST_OUTPUT = 1 << 16;  // bytes

    enum class Role {
        Asked,     ///< its output and complaints are kept, and it is ended with this object
        Launched,  ///< it goes its own way, and may outlive the game; what it prints goes nowhere
    };

    /// What the program's environment has other than the game's: a variable with a value is set, one
    /// without is taken away.
    using Environment = std::map<std::string, std::optional<std::string>>;

    /// The last line that is not empty of what a program said on its standard error.
    struct Complaint {
        std::string start;             ///< as much of it as is kept
        std::size_t bytesLeftOut = 0;  ///< of the rest of it

        void add(std::string_view said);

    private:
        bool ended = false;  ///< by a line end, so that the next word starts a new line
    };

    /// An asked program that prints more than `longestOutput` bytes is ended, and has failed.
    Process(std::vector<std::string> command, Role role, const Environment& changes = {},
            std::size_t longestOutput = LONGEST_OUTPUT);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// None while the program runs, or while what it wrote before it ended is still being taken. Each call
    /// takes a bounded amount of what the program wrote, so that it returns promptly however much it writes.
    std::optional<int> exitCode();

    /// How the program ended, in words: "could not be started: …", "ended with code 5", "was killed by …" or
    /// "printed more than … bytes".
    std::string ending() const;

    /// Whole once there is an exit code, and never longer than the longest output and a byte.
    const std::string& output() const { return printed; }

    const Complaint& lastComplaint() const { return complaint; }

private:
    /// Bytes of a pipe that the program has written into but the game has not taken yet, while it runs.
    static constexpr std::size_t UNTOLD = std::numeric_limits<std::size_t>::max();

    void takeOutput();
    /// Reaps the program if it has ended.
    void noteEnd();
    /// Kills the program if it has not ended, and reaps it.
    void end();
    void closePipes();

    bool asked;
    std::size_t longest;
    pid_t id = 0;
    int outputPipe = -1;
    int complaintPipe = -1;
    int startError = 0;  ///< why the program could not be started, or waited for
    int status = 0;
    bool reaped = false;
    bool printedTooMuch = false;
    std::size_t outputOwed = UNTOLD;
    std::size_t complaintsOwed = UNTOLD;
    std::optional<int> result;
    std::string printed;
    Complaint complaint;
};

}
