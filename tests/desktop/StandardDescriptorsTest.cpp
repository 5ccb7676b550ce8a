/*
 * Closes sets of standard descriptors in a child process, has them filled, and checks where
 * descriptors 0 to 2 lead. The child reports through its exit code: 0 for success, 10 to 12 for a
 * descriptor still closed, 20 to 22 for one that leads elsewhere.
 */
#include "services/StandardDescriptors.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace drov {
namespace {

/// Each of the standard descriptors that was closed leads to /dev/null afterwards, and each that was open
/// still leads where it led.
TEST(StandardDescriptors, ThoseClosedAreFilledWithNothingAndTheOthersLeftAlone)
{
    const std::set<int> closings[] = {{STDOUT_FILENO},
                                      {STDERR_FILENO},
                                      {STDIN_FILENO, STDERR_FILENO},
                                      {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}};
    for (const auto& closed : closings) {
        const auto inAChild = [&] {
            struct stat before[3]{};
            // Has to run before the closing, while the descriptors can still be examined.
            for (int standard = 0; standard < 3; ++standard)
                fstat(standard, &before[standard]);
            for (const int standard : closed)
                close(standard);
            fillClosedStandardDescriptors();
            for (int standard = 0; standard < 3; ++standard) {
                struct stat now {};
                if (fstat(standard, &now) != 0)
                    std::_Exit(10 + standard);  // still closed
                const auto target =
                    std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(standard));
                // Device and inode together identify the open file, even a pipe or terminal.
                const bool same =
                    now.st_dev == before[standard].st_dev && now.st_ino == before[standard].st_ino;
                if (closed.contains(standard) ? target != "/dev/null" : !same)
                    std::_Exit(20 + standard);  // not where it should lead
            }
            std::_Exit(0);
        };
        // The child does the closing, so the test's own descriptors stay open for the next round.
        EXPECT_EXIT(inAChild(), testing::ExitedWithCode(0), "") << closed.size() << " closed";
    }
}

}
}
