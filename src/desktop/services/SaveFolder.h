#pragma once

#include "services/OrdinaryFile.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace drov {

/// Whether everyone may make names in the folder, which has the sticky bit, as /tmp does: the kind of folder
/// where the system guards the links that others plant.
bool sharedByEveryone(const struct stat& folder);

/// The folder that a save goes into, found once and held open. Every later step of the save is taken in that
/// very folder, by its descriptor: the look at the old file, the new file, its taking the old one's place,
/// the removal of what is left and the folder's sync. A folder on the way that is renamed, moved or swapped
/// for a link meanwhile cannot lead the save anywhere else; the save lands in this one, whatever it is called
/// by then.
class SaveFolder {
public:
    /// Follows the path a name at a time, and each link on it, wherever it stands, as the system would guard
    /// folders that everyone may write even where it does not: there, only the player's own links and those
    /// of the folder's owner. Another user could otherwise plant one that leads a save into any folder of the
    /// player's. Throws, saying why, where the path cannot lead to a file.
    explicit SaveFolder(const std::filesystem::path& chosen);

    int descriptor() const { return folder.get(); }
    /// The save's own name in the folder.
    const char* name() const { return file.c_str(); }
    /// The save's path in words, for what is said of it: the one chosen, where a link at its end is followed.
    const std::filesystem::path& path() const { return shown; }
    /// Another name in the folder, in words.
    std::filesystem::path pathOf(const std::string& name) const { return shown.parent_path() / name; }

    /// The folder's owner and permissions, as they are now.
    struct stat status() const;
    /// Whether the system keeps every name that the folder has, as it does where it is marked append-only: a
    /// name can be added, but none taken away or replaced.
    bool keepsEveryName() const;
    /// Writes the folder's names to the disk, so that the save's new name survives a crash of the machine as
    /// its bytes do. Throws, saying why, where the disk fails.
    void sync() const;

private:
    /// The folder opened for reading, as a sync and a look at its flags need, or nothing where it may not be.
    FileDescriptor readable() const;

    FileDescriptor folder;  // only a place, which the player needs no right to read
    std::string file;
    std::filesystem::path shown;
};

}
