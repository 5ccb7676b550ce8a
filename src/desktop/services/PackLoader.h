#pragma once

#include "assets/PackReader.h"

#include <fstream>
#include <future>

namespace drov {

/// Brings the pack in from its file while the game runs. Another thread waits for the disk.
class PackLoader {
public:
    PackLoader(std::filesystem::path packPath, AssetLibrary& library);

    /// Adds to the library what has arrived since the last call. Throws a PackError.
    void poll();

    const PackReader& progress() const { return reader; }

private:
    void askForChunk();
    Bytes readChunk();

    std::filesystem::path path;
    PackReader reader;
    std::ifstream file;
    std::future<Bytes> chunk;  ///< last, so that its thread ends before the file closes
};

}
