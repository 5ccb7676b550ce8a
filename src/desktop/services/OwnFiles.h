#pragma once

#include <filesystem>
#include <sys/stat.h>

namespace drov {

/// Throws, saying which, where the file found is one that the game holds for something else than a save, so
/// that a save must neither replace it nor write into it: whatever stands behind its standard input, output
/// and error, its own program, its pack, and any other file that it has open. `opened` is the descriptor of
/// the file found, which does not count; `chosen` the name that the player chose, which may lead to it by
/// links.
void expectNotTheGamesOwn(const std::filesystem::path& chosen, const std::filesystem::path& found,
                          const struct stat& status, int opened, const std::filesystem::path& pack);

}
