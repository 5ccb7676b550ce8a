#pragma once

#include "assets/AssetLibrary.h"
#include "assets/PackFormat.h"

#include <filesystem>
#include <set>

namespace drov {

/// Reads a pack as its bytes arrive. Any fault is a PackError that names the file, and ends the reading.
class PackReader {
public:
    PackReader(std::string fileName, AssetLibrary& assets);

    /// Takes the next bytes, and adds to the library every asset that they complete.
    void feed(std::span<const std::uint8_t> bytes);

    /// The source has ended; throws unless the pack is complete.
    void finish() const;

    std::size_t bytesLoaded() const { return loaded; }

    /// 0 until the header has arrived.
    std::size_t bytesTotal() const { return total; }
    bool complete() const { return total > 0 && parsed == total; }

private:
    struct EntryHeader {
        std::uint32_t storedSize = 0;
        std::uint32_t payloadSize = 0;
        std::uint32_t checksum = 0;
    };

    enum class Expecting { Header, EntryHeader, StoredBytes };

    std::size_t expectedSize() const;
    void parse(ByteView section);
    void parseHeader(ByteView section);
    void parseEntryHeader(ByteView section);
    void parseStoredBytes(ByteView section);
    void admit(const ClipDef& clip);

    std::string name;
    AssetLibrary& library;
    Expecting expecting = Expecting::Header;
    EntryHeader entry;
    Bytes pending;  ///< the start of the expected section
    std::set<std::string> clipNames;
    std::size_t loaded = 0;
    std::size_t parsed = 0;
    std::size_t total = 0;
};

/// Every asset of the pack file.
AssetLibrary loadPack(const std::filesystem::path& path);

}
