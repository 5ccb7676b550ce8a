#pragma once

#include <filesystem>

namespace drov {

/// Gives the open file the access list of the one at that path, which names who else may read or write it.
/// Throws, saying why, where the list cannot be given, unless the permissions alone say all that it says.
void copyAccessList(const std::filesystem::path& from, int to);

}
