#include "services/StandardDescriptors.h"

#include <cerrno>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace drov {

namespace {

/// Takes what is written and keeps nothing, and gives nothing to read.
constexpr auto NOWHERE = "/dev/null";

bool isClosed(int descriptor)
{
    return fcntl(descriptor, F_GETFD) < 0 && errno == EBADF;
}

}

void fillClosedStandardDescriptors()
{
    // A new descriptor takes the lowest free number, which is this one, since those below are open by now. It
    // is handed down to the programs that the game starts, which need their standard descriptors too.
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (isClosed(standard) && open(NOWHERE, O_RDWR) < 0)
            return;  // a system without it, where nothing else is sure to keep nothing
    }
}

}
