#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace drov {

constexpr std::size_t LARGEST_SAVE_FILE = 1 << 20;  // bytes

/// The file's bytes; none if it is unreadable, too large or not an ordinary file.
std::optional<std::string> readSaveFile(const std::filesystem::path& path);

/// Whether the text was written. The file is replaced in one step, so a failure leaves an older one whole.
bool writeSaveFile(const std::filesystem::path& path, std::string_view text);

}
