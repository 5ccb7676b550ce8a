#include "services/Process.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace drov {

namespace {

constexpr std::size_t COMPLAINT_KEPT = 4096;      // bytes, from the start of the last line
constexpr std::size_t TAKEN_AT_A_TIME = 1 << 16;  // bytes of each pipe, in a call

/// The signals that the game ignores but found at their defaults, which the programs that it starts get back.
/// Only SIGPIPE is among them: a program expects to end when its reader goes. A file-size limit binds the
/// dialog as well, which keeps small files of its own, and there a write past it had better fail on its own
/// than end the dialog before it answers.
sigset_t restoredInPrograms = [] {
    sigset_t none;
    sigemptyset(&none);
    return none;
}();

/// The game's environment with the changes made.
std::vector<std::string> environmentWith(const Process::Environment& changes)
{
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string setting = *variable;
        if (!changes.contains(setting.substr(0, setting.find('='))))
            variables.push_back(setting);
    }
    for (const auto& [name, value] : changes) {
        if (value)
            variables.push_back(name + "=" + *value);
    }
    return variables;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Gives `keep` what the pipe holds, up to `most` bytes, and says how many that were.
template <typename Keep>
std::size_t take(int pipe, std::size_t most, const Keep& keep)
{
    std::array<char, 4096> buffer{};
    std::size_t taken = 0;
    while (pipe >= 0 && taken < most) {
        const ssize_t size = read(pipe, buffer.data(), std::min(buffer.size(), most - taken));
        if (size <= 0)
            break;  // empty for now, or closed
        keep(std::string_view(buffer.data(), static_cast<std::size_t>(size)));
        taken += static_cast<std::size_t>(size);
    }
    return taken;
}

std::size_t bytesIn(int pipe)
{
    int waiting = 0;
    return pipe >= 0 && ioctl(pipe, FIONREAD, &waiting) == 0 ? static_cast<std::size_t>(waiting) : 0;
}

}

void ignoreSignalsOfFailedWrites()
{
    struct Ignored {
        int signal;
        bool restoredInPrograms;
    };
    for (const auto [signal, restored] : {Ignored{SIGPIPE, true}, Ignored{SIGXFSZ, false}}) {
        // Whoever started the game ignoring one already is obeyed, by the programs that it starts too.
        struct sigaction found {};
        if (sigaction(signal, nullptr, &found) != 0 || found.sa_handler != SIG_DFL)
            continue;
        std::signal(signal, SIG_IGN);
        if (restored)
            sigaddset(&restoredInPrograms, signal);
    }
}

std::string endingOf(int status)
{
    if (WIFSIGNALED(status)) {
        return "was killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status))
               + ")";
    }
    return "ended with code " + std::to_string(WEXITSTATUS(status));
}

void Process::Complaint::add(std::string_view said)
{
    while (!said.empty()) {
        const std::size_t lineEnd = said.find('\n');
        if (const std::string_view piece = said.substr(0, lineEnd); !piece.empty()) {
            if (std::exchange(ended, false)) {
                start.clear();
                bytesLeftOut = 0;
            }
            const std::size_t kept = std::min(piece.size(), COMPLAINT_KEPT - start.size());
            start += piece.substr(0, kept);
            bytesLeftOut += piece.size() - kept;
        }
        if (lineEnd == std::string_view::npos)
            return;
        ended = true;
        said.remove_prefix(lineEnd + 1);
    }
}

Process::Process(std::vector<std::string> command, Role role, const Environment& changes,
                 std::size_t longestOutput)
    : asked(role == Role::Asked), longest(longestOutput)
{
    std::array<int, 2> output{-1, -1};
    std::array<int, 2> complaint{-1, -1};
    if (asked) {
        if (pipe2(output.data(), O_CLOEXEC) != 0 || pipe2(complaint.data(), O_CLOEXEC) != 0) {
            startError = errno;
            result = FAILED;
        }
        outputPipe = output[0];
        complaintPipe = complaint[0];
        for (const int end : {outputPipe, complaintPipe})
            fcntl(end, F_SETFL, O_NONBLOCK);
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!asked) {
        // What it says is not the player's business, and it may outlive the game, so no pipe is held for it.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    } else if (output[1] >= 0 && complaint[1] >= 0) {
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        // Its warnings are not the player's business, and a failure is told in the game's own words.
        posix_spawn_file_actions_adddup2(&actions, complaint[1], STDERR_FILENO);
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &restoredInPrograms);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    std::vector<std::string> environment = environmentWith(changes);
    const std::vector<char*> arguments = pointersTo(command);
    // A program that is not there is told here, not by a child that could not become it.
    if (!result) {
        startError = posix_spawnp(&id, arguments[0], &actions, &attributes, arguments.data(),
                                  pointersTo(environment).data());
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    for (const int end : {output[1], complaint[1]}) {
        if (end >= 0)
            close(end);
    }
    if (startError != 0) {
        result = FAILED;
        closePipes();
    }
}

Process::~Process()
{
    if (asked)
        end();
    closePipes();
}

std::optional<int> Process::exitCode()
{
    if (result)
        return result;
    if (!reaped)
        noteEnd();
    takeOutput();
    if (printed.size() > longest) {
        printedTooMuch = true;
        end();
        result = FAILED;
    } else if (reaped && outputOwed == 0 && complaintsOwed == 0) {
        result = startError == 0 && WIFEXITED(status) ? WEXITSTATUS(status) : FAILED;
    }
    if (result)
        closePipes();
    return result;
}

std::string Process::ending() const
{
    if (startError != 0)
        return std::string(id == 0 ? "could not be started: " : "was lost: ") + std::strerror(startError);
    if (printedTooMuch)
        return "printed more than " + std::to_string(longest) + " bytes";
    if (!result)
        return "is still running";
    return endingOf(status);
}

void Process::noteEnd()
{
    const pid_t ended = waitpid(id, &status, WNOHANG);
    if (ended == 0)
        return;
    if (ended < 0)
        startError = errno;
    reaped = true;
    // All that it wrote is in the pipes now. What comes after is from a program that it left behind, which
    // must not hold the answer back.
    outputOwed = bytesIn(outputPipe);
    complaintsOwed = bytesIn(complaintPipe);
}

void Process::takeOutput()
{
    const auto takeOwed = [this](int pipe, std::size_t& owed, std::size_t most, const auto& keep) {
        const std::size_t wanted = std::min({TAKEN_AT_A_TIME, most, owed});
        const std::size_t taken = take(pipe, wanted, keep);
        if (reaped)
            owed = taken < wanted ? 0 : owed - taken;  // a pipe that gives less than was asked for is empty
    };
    // A byte more than the longest output is enough to know that it is too long.
    takeOwed(outputPipe, outputOwed, longest + 1 - printed.size(),
             [this](std::string_view bytes) { printed += bytes; });
    takeOwed(complaintPipe, complaintsOwed, UNTOLD, [this](std::string_view bytes) { complaint.add(bytes); });
}

void Process::end()
{
    if (reaped || id == 0)
        return;
    kill(id, SIGKILL);
    waitpid(id, &status, 0);
    reaped = true;
}

void Process::closePipes()
{
    for (int* end : {&outputPipe, &complaintPipe}) {
        if (*end >= 0)
            close(*end);
        *end = -1;
    }
}

}
