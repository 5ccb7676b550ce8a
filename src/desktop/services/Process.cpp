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

constexpr std::size_t COMPLAINTS_KEPT = 4096;  // bytes, from the end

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
    std::array<int, 2> output{-1, -1};
    std::array<int, 2> complaint{-1, -1};
    if (role == Role::Asked) {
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
    if (output[1] >= 0 && complaint[1] >= 0) {
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        // Its warnings are not the player's business, and a failure is told in the game's own words.
        posix_spawn_file_actions_adddup2(&actions, complaint[1], STDERR_FILENO);
    }
    std::vector<std::string> environment = environmentWith(changes);
    const std::vector<char*> arguments = pointersTo(command);
    // A program that is not there is told here, not by a child that could not become it.
    if (!result) {
        startError = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(),
                                  pointersTo(environment).data());
    }
    posix_spawn_file_actions_destroy(&actions);
    for (const int end : {output[1], complaint[1]}) {
        if (end >= 0)
            close(end);
    }
    if (startError != 0)
        result = FAILED;
}

Process::~Process()
{
    if (outputPipe < 0 && complaintPipe < 0)
        return;
    if (id != 0 && !result) {
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }
    for (const int end : {outputPipe, complaintPipe}) {
        if (end >= 0)
            close(end);
    }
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

std::string Process::lastComplaint() const
{
    std::string_view said = complaints;
    while (said.ends_with('\n'))
        said.remove_suffix(1);
    return std::string(said.substr(said.rfind('\n') + 1));
}

void Process::take(int pipe, std::string& into, std::size_t most)
{
    std::array<char, 4096> buffer{};
    for (ssize_t size = 0; pipe >= 0 && (size = read(pipe, buffer.data(), buffer.size())) > 0;) {
        into.append(buffer.data(), static_cast<std::size_t>(size));
        if (into.size() > most)
            into.erase(0, into.size() - most);
    }
}

void Process::takeOutput()
{
    take(outputPipe, printed, std::string::npos);
    take(complaintPipe, complaints, COMPLAINTS_KEPT);
}

}
