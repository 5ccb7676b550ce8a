#include "services/Process.h"

#include <array>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace drov {

namespace {

/// The new process's id, or 0. Its standard output goes to `output` unless that is negative.
pid_t spawn(std::vector<std::string>& command, int output)
{
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i)
        arguments[i] = command[i].data();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output >= 0)
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t id = 0;
    const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? id : 0;
}

}

Process::Process(std::vector<std::string> command, Role role)
{
    if (role == Role::Launched) {
        id = spawn(command, -1);
    } else if (std::array<int, 2> ends{}; pipe2(ends.data(), O_CLOEXEC) == 0) {
        outputPipe = ends[0];
        fcntl(outputPipe, F_SETFL, O_NONBLOCK);
        id = spawn(command, ends[1]);
        close(ends[1]);
    }
    if (id == 0)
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
    int status = 0;
    if (const pid_t ended = waitpid(id, &status, WNOHANG); ended != 0)
        result = ended == id && WIFEXITED(status) ? WEXITSTATUS(status) : FAILED;
    takeOutput();
    return result;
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
