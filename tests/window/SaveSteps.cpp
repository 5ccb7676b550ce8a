// Loaded into the game ahead of the C library, for the window tests: holds a save at one of its steps until
// the test has changed the folders around it, or has a folder's sync fail. It reads
// - DROVANTA_HELD_STEP, new-file or rename: the step to hold, the first time only. That is the making of the
//   save's new file, or its taking the old one's place.
// - DROVANTA_HELD_IN, a folder: where "held" is made once the step is held. The save goes on once "go" is
//   there, or after a minute.
// - DROVANTA_FOLDER_SYNC_FAILS, EIO or EINVAL: how each sync of a folder fails.

#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr std::string_view NEW_FILE_PREFIX = ".drovanta-save-";

template <typename Function>
Function* next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool isNewFile(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return std::string_view(slash ? slash + 1 : path).starts_with(NEW_FILE_PREFIX);
}

/// At the step named, the first time only, waits for the test.
void holdAt(std::string_view step)
{
    static bool held = false;
    const char* const heldStep = std::getenv("DROVANTA_HELD_STEP");
    const char* const folder = std::getenv("DROVANTA_HELD_IN");
    if (held || !heldStep || !folder || step != heldStep)
        return;
    held = true;
    const int saved = errno;
    const std::string place = folder;
    close(open((place + "/held").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
    for (auto waited = 0ms; waited < 1min && access((place + "/go").c_str(), F_OK) != 0; waited += 10ms)
        std::this_thread::sleep_for(10ms);
    errno = saved;
}

mode_t modeOf(int flags, va_list arguments)
{
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

void holdIfNewFile(const char* path, int flags)
{
    if ((flags & O_CREAT) != 0 && isNewFile(path))
        holdAt("new-file");
}

}

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    holdIfNewFile(path, flags);
    return next<int(const char*, int, ...)>("open")(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    holdIfNewFile(path, flags);
    return next<int(int, const char*, int, ...)>("openat")(folder, path, flags, mode);
}

// The same functions under their other names, which a program built for large files calls.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));
int openat64(int folder, const char* path, int flags, ...) __attribute__((alias("openat")));

int rename(const char* from, const char* to)
{
    if (isNewFile(from))
        holdAt("rename");
    return next<int(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    if (isNewFile(from))
        holdAt("rename");
    return next<int(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    if (isNewFile(from))
        holdAt("rename");
    return next<int(int, const char*, int, const char*, unsigned)>("renameat2")(fromFolder, from, toFolder,
                                                                                to, flags);
}

int fsync(int descriptor)
{
    struct stat found {};
    const char* const failure = std::getenv("DROVANTA_FOLDER_SYNC_FAILS");
    if (failure && fstat(descriptor, &found) == 0 && S_ISDIR(found.st_mode)) {
        errno = std::string_view(failure) == "EINVAL" ? EINVAL : EIO;
        return -1;
    }
    return next<int(int)>("fsync")(descriptor);
}
}
