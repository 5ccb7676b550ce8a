/*
 * Refuses a save whose target is a file that the game itself is using. The target's device and
 * inode are compared with those of the standard streams, the running program, the pack and the
 * other open descriptors, in that order, and the first match words the exception. As files are
 * compared and not paths, a link to one of them is refused as well.
 */
#include "services/OwnFiles.h"

#include "host/Quoting.h"
#include "services/OrdinaryFile.h"

#include <array>
#include <charconv>
#include <dirent.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace drov {

namespace fs = std::filesystem;

namespace {

bool isAt(const fs::path& path, const struct stat& file)
{
    // Follows links to the file at their end. An empty path, or one where nothing is found, counts
    // as no match.
    struct stat found {};
    return !path.empty() && stat(path.c_str(), &found) == 0 && sameFile(found, file);
}

/// The number of each descriptor that the game has open but that one.
std::vector<int> openDescriptors(int opened)
{
    std::vector<int> descriptors;
    DIR* const folder = opendir("/proc/self/fd");
    if (!folder)
        return descriptors;
    for (const dirent* entry = readdir(folder); entry; entry = readdir(folder)) {
        const std::string_view name = entry->d_name;
        int number = -1;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        // Drops "." and "..", which are no numbers, and the descriptor of this very listing, which
        // closedir() ends. `opened` is left out because the caller holds it on the file in
        // question, which would then always match.
        if (error == std::errc() && end == name.data() + name.size() && number != opened
            && number != dirfd(folder))
            descriptors.push_back(number);
    }
    closedir(folder);
    return descriptors;
}

/// Which of the game's standard streams lead to the file, such as "output and error", or nothing.
std::string standardStreamsAt(const struct stat& file, int opened)
{
    constexpr std::array<const char*, 3> STREAMS = {"input", "output", "error"};
    std::string streams;
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        struct stat found {};
        // A stream that is closed fails fstat() and is passed over. If streams 1 and 2 both lead
        // to the file, the result is "output and error".
        if (stream != opened && fstat(stream, &found) == 0 && sameFile(found, file))
            streams +=
                (streams.empty() ? "" : " and ") + std::string(STREAMS.at(static_cast<std::size_t>(stream)));
    }
    return streams;
}

/// What the file is to the game, if anything.
std::optional<std::string> gamesUseOf(const struct stat& file, int opened, const fs::path& pack)
{
    // The standard streams first, by their names, then those that the game knows by their paths.
    if (const std::string streams = standardStreamsAt(file, opened); !streams.empty())
        return "the game's standard " + streams;
    if (isAt("/proc/self/exe", file))
        return "the game's own program";
    if (isAt(pack, file))
        return "the game's pack";
    // Comes last because this list also holds the standard streams and may hold the pack, for
    // which the answers above say more.
    for (const int descriptor : openDescriptors(opened)) {
        struct stat found {};
        if (fstat(descriptor, &found) == 0 && sameFile(found, file))
            return "a file that the game has open";
    }
    return std::nullopt;
}

}

void expectNotTheGamesOwn(const fs::path& chosen, const fs::path& found, const struct stat& status,
                          int opened, const fs::path& pack)
{
    const std::optional<std::string> use = gamesUseOf(status, opened, pack);
    if (!use)
        return;
    // Where the two paths differ both are named, so that the player can see why the chosen name is
    // refused.
    const std::string which = chosen == found ? inQuotes(chosen) + " is "
                                              : inQuotes(chosen) + " leads to " + inQuotes(found) + ", ";
    throw std::runtime_error(which + *use + ", which the game does not save over");
}

}
