#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace drov {

constexpr std::size_t LARGEST_SAVE_FILE = 1 << 20;  // bytes

/// What a save that was made could not do as it should have, each in words.
struct SaveNotes {
    std::vector<std::string> notCarried;  ///< the replaced file's extended attributes that did not come along
    std::string strayLeft;                ///< a new file of the save's own that could not be removed, if any

    bool operator==(const SaveNotes&) const = default;
};

/// The file's bytes. Throws, saying why, when it is unreadable, too large or not an ordinary file.
std::string readSaveFile(const std::filesystem::path& path);

/// Writes the text there, or throws, saying why. A file that is there already is replaced in one step, so a
/// failure leaves it whole, by a new one that takes everything from the old one as it was opened: owner,
/// group, access list, extended attributes and permissions, in an order that never lets in anybody whom the
/// old one shuts out. Where the name no longer leads to the file opened, the save is refused. Where no new
/// file can be made beside it, given to its owner or put in its place, the old file is written in place once
/// there is room for all of the text, and while no other game writes it; but never one with other names in a
/// folder that everyone may write. One that the player may not write is left alone, and so is every file that
/// the game holds for something else: its standard streams, its program, any file it has open, and the pack.
SaveNotes writeSaveFile(const std::filesystem::path& path, std::string_view text,
                        const std::filesystem::path& pack = {});

}
