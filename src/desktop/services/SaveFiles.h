#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace drov {

constexpr std::size_t LARGEST_SAVE_FILE = 1 << 20;  // bytes

/// What a save could not carry over from the file that it replaced, each in words.
using SaveNotes = std::vector<std::string>;

/// The file's bytes. Throws, saying why, when it is unreadable, too large or not an ordinary file.
std::string readSaveFile(const std::filesystem::path& path);

/// Writes the text there, or throws, saying why. A file that is there already is replaced in one step, so a
/// failure leaves it whole, by a new one that takes everything from the old one as it was opened: owner,
/// group, access list, extended attributes and permissions, in an order that never lets in anybody whom the
/// old one shuts out. Where the name no longer leads to the file opened, the save is refused. Where no new
/// file can be made beside it, or given to its owner, the old file is written in place once there is room
/// for all of the text. One that the player may not write is left alone. Gives the extended attributes that
/// could not be carried over.
SaveNotes writeSaveFile(const std::filesystem::path& path, std::string_view text);

}
