#include "services/Process.h"

#include <array>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace drov {

namespace {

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

}

Process::Process(std::vector<std::string> command, Role role, const Environment& changes)
{
    std::array<int, 2> ends{-1, -1};
    if (role == Role::Asked) {
        if (pipe2(ends.data(), O_CLOEXEC) != 0) {
            startError = errno;
            result = FAILED;
            return;
        }
        outputPipe = ends[0];
        fcntl(outputPipe, F_SETFL, O_NONBLOCK);
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (ends[1] >= 0)
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    std::vector<std::string> environment = environmentWith(changes);
    const std::vector<char*> arguments = pointersTo(command);
    // A program that is not there is told here, not by a child that could not become it.
    startError =
        posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), pointersTo(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (ends[1] >= 0)
        close(ends[1]);
    if (startError != 0)
        result = FAILED;
}

Process::~Process()
{
    if (outputPipe < 0)
        return;
    if (!result) {
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }
    close(outputPipe);
}

std::optional<int> Process::exitCode()
{
    if (result)
        return result;
    if (const pid_t ended = waitpid(id, &status, WNOHANG); ended == id) {
        result = WIFEXITED(status) ? WEXITSTATUS(status) : FAILED;
    } else if (ended < 0) {
        startError = errno;
        result = FAILED;
    }
    takeOutput();
    return result;
}

std::string Process::ending() const
{
    if (startError != 0)
        return std::string(id == 0 ? "could not be started: " : "was lost: ") + std::strerror(startError);
    if (!result)
        return "is still running";
    if (WIFSIGNALED(status)) {
        return "was killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status))
               + ")";
    }
    return "ended with code " + std::to_string(WEXITSTATUS(status));
}

void Process::takeOutput()
{
    std::array<char, 4096> buffer{};
    while (outputPipe >= 0) {
        const ssize_t size = read(outputPipe, buffer.data(), buffer.size());
        if (size <= 0)
            return;
        printed.append(buffer.data(), static_cast<std::size_t>(size));
    }
}

}
