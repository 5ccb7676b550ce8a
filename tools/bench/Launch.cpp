/*
 * Starts a program in a child process, ends it again, and reads what memory a process holds from
 * its status file under /proc. `launch` hands back the child's id, which `end` and the two memory
 * readers take. A reading must come before `end`, because the entry under /proc goes once the
 * child is reaped.
 */
#include "Launch.h"

#include "harness/PackFile.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace drov::bench {

std::filesystem::path gameBesideTool()
{
    return packBesideTool().replace_filename("drovanta");
}

pid_t launch(const std::filesystem::path& program, const std::vector<std::string>& arguments,
             const std::filesystem::path& folder, const std::function<void()>& prepare, int output)
{
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // execv finds the end of the list by this null pointer.
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child != 0)
        return child;
    std::filesystem::current_path(folder);
    if (prepare)
        prepare();
    if (output >= 0)
        dup2(output, STDOUT_FILENO);
    // What the game says of the missing sound device would only clutter the report.
    if (const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC); nothing >= 0)
        dup2(nothing, STDERR_FILENO);
    execv(program.c_str(), argv.data());
    // Reached only if execv fails; _exit skips the exit handlers and buffered output that fork
    // copied from the parent.
    _exit(127);
}

void end(pid_t child)
{
    kill(child, SIGKILL);
    // Without this wait the killed child would stay behind as a zombie.
    waitpid(child, nullptr, 0);
}

namespace {

/// A figure of the system's word on the process's memory, in MiB.
double memoryMB(pid_t process, const std::string& figure)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    // Goes word by word: after "VmRSS:" the next word is the figure in kB, so 20480 gives 20.
    for (std::string word; status >> word;) {
        if (double kB = 0; word == figure + ":" && status >> kB)
            return kB / 1024;
    }
    return 0;
}

}

double residentMB(pid_t process)
{
    return memoryMB(process, "VmRSS");
}

double residentPeakMB(pid_t process)
{
    return memoryMB(process, "VmHWM");
}

}
