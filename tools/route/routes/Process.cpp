/*
 * Forks the process to run a piece of work, and turns the way the copy ends into a bool: only an
 * exit with status 0 is true.
 */
#include "routes/Process.h"

#include <cstdio>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace drov::route {

pid_t startCopy(const std::function<bool()>& work)
{
    // Output still in the buffers would be inherited by the copy and printed twice.
    std::fflush(nullptr);
    const pid_t copy = fork();
    if (copy < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (copy > 0)
        return copy;

    bool result = false;
    try {
        result = work();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    std::fflush(nullptr);
    // Unlike exit, this runs no static destructors or atexit handlers in the copy, nor does it
    // flush.
    _exit(result ? 0 : 1);
}

bool awaitCopy(pid_t copy)
{
    int status = 0;
    if (waitpid(copy, &status, 0) < 0)
        throw std::system_error(errno, std::generic_category(), "waitpid");
    if (WIFSIGNALED(status))
        std::fprintf(stderr, "the game crashed with signal %d\n", WTERMSIG(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}
