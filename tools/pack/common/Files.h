#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace drov::pack {

/// The whole file; throws when it cannot be read.
std::string readFile(const std::filesystem::path& path);

/// Writes the file, and the folders that lead to it; throws when that fails.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

}
