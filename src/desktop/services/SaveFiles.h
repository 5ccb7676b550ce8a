#pragma once

#include <filesystem>
#include <string>

namespace drov {

constexpr std::size_t LARGEST_SAVE_FILE = 1 << 20;  // bytes

/// The file's bytes. Throws, saying why, when it is unreadable, too large or not an ordinary file.
std::string readSaveFile(const std::filesystem::path& path);

/// Writes the text there, or throws, saying why. A file that is there already is replaced in one step, so a
/// failure leaves it whole, by a new one with its owner, group, permissions and access list. Another's file,
/// to whom the player cannot give a new one, is written in place once there is room for all of the text. One
/// that the player may not write is left alone.
void writeSaveFile(const std::filesystem::path& path, std::string_view text);

}
