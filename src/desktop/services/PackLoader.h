#pragma once

#include "assets/PackReader.h"
#include "services/OrdinaryFile.h"

#include <future>

namespace drov {

/// Brings the pack in from its file while the game runs. Another thread waits for the disk.
class PackLoader {
public:
    /// Throws a PackError at once for a file that is missing, unreadable or not an ordinary file, or where no
    /// thread can be started to read it.
    PackLoader(std::filesystem::path packPath, AssetLibrary& library);

    /// Adds to the library what has arrived since the last call. Throws a PackError, also where no thread can
    /// be started to read on.
    void poll();

    const PackReader& progress() const { return reader; }

private:
    static FileDescriptor open(const std::filesystem::path& path);
    void askForChunk();
    Bytes readChunk();

    std::filesystem::path path;
    PackReader reader;
    FileDescriptor file;
    std::future<Bytes> chunk;  ///< last, so that its thread ends before the file closes
};

}
