/*
 * Turns a stream of bytes, cut anywhere, into assets in a library. feed() gathers bytes in pending
 * until the expected section is whole, then parse() checks it and moves on: the file header once,
 * then entry headers and stored bytes in turn. Stored bytes pass the checksum, are inflated and
 * decoded, and clips go through admit() before the library gets them. loaded counts the bytes
 * taken and parsed those in finished sections, so the pack is complete when parsed reaches the
 * total in the header. loadPack() drives this from a file and calls finish() at its end.
 */
#include "assets/PackReader.h"

#include "assets/AssetCodec.h"
#include "assets/ByteStream.h"

#include <fstream>
#include <zlib.h>

namespace drov {

using namespace packformat;

namespace {

constexpr std::size_t READ_SIZE = 1 << 16;  // bytes
constexpr std::size_t BEST_DEFLATE_RATIO = 1032;

/// Whether a header's last number is the checksum of what precedes it.
bool isIntact(ByteView header)
{
    return ByteReader(header.last(4)).u32() == checksum(header.first(header.size() - 4));
}

/// What a pack file that is missing, unreadable or no ordinary file is said to be.
PackError unreadablePack(const std::filesystem::path& path)
{
    return PackError(path.string() + " is missing or cannot be read");
}

Bytes inflated(ByteView stored, std::size_t payloadSize)
{
    Bytes payload(payloadSize);
    uLongf size = payloadSize;
    // zlib takes size as the room available and returns the length written. Data that is too long
    // fails the call; data that is too short is caught by comparing the sizes.
    if (uncompress(payload.data(), &size, stored.data(), stored.size()) != Z_OK || size != payloadSize)
        throw PackError("an entry cannot be inflated");
    return payload;
}

}

PackReader::PackReader(std::string fileName, AssetLibrary& assets)
    : name(std::move(fileName)), library(assets)
{
}

void PackReader::feed(ByteView bytes)
{
    try {
        while (!bytes.empty()) {
            // Takes no more than the current section lacks, so pending never runs into the next
            // one. With 10 of 16 header bytes pending and 100 arriving, this takes 6 and the loop
            // goes round again.
            const std::size_t size = std::min(bytes.size(), expectedSize() - pending.size());
            // total is 0 until the header has been parsed, so there is no limit to test before
            // that.
            if (total > 0 && loaded + size > total)
                throw PackError("it is longer than its header says");
            pending.insert(pending.end(), bytes.data(), bytes.data() + size);
            bytes = bytes.subspan(size);
            loaded += size;
            if (pending.size() == expectedSize()) {
                parse(pending);
                // Moved on only after parse() returns, so while a section is being parsed, parsed
                // is still its starting byte, which the error messages quote.
                parsed = loaded;
                pending.clear();
            }
        }
    } catch (const PackError& error) {
        throw PackError(name + " is damaged: " + error.what());
    }
}

void PackReader::finish() const
{
    if (complete())
        return;
    // Before the header is parsed only the bytes received are known, as in "7 bytes"; afterwards
    // the message can say "40 of 100 bytes".
    const std::string length = total > 0 ? std::to_string(loaded) + " of " + std::to_string(total) + " bytes"
                                         : std::to_string(loaded) + (loaded == 1 ? " byte" : " bytes");
    throw PackError(name + " is cut short: it ends after " + length);
}

std::size_t PackReader::expectedSize() const
{
    if (expecting == Expecting::Header)
        return HEADER_SIZE;
    return expecting == Expecting::EntryHeader ? ENTRY_HEADER_SIZE : entry.storedSize;
}

void PackReader::parse(ByteView section)
{
    switch (expecting) {
    case Expecting::Header: parseHeader(section); break;
    case Expecting::EntryHeader: parseEntryHeader(section); break;
    case Expecting::StoredBytes: parseStoredBytes(section); break;
    }
    // The file header and the stored bytes are both followed by an entry header, so one condition
    // covers all three states.
    expecting = expecting == Expecting::EntryHeader ? Expecting::StoredBytes : Expecting::EntryHeader;
}

void PackReader::parseHeader(ByteView section)
{
    ByteReader in(section);
    // The order of the tests picks the message: a foreign file is called no pack rather than a
    // damaged one, and the version is believed only once the checksum holds.
    if (!std::ranges::equal(in.raw(MAGIC.size()), MAGIC))
        throw PackError("it is not a Drovanta pack");
    if (!isIntact(section))
        throw PackError("its header fails the checksum");
    if (in.u32() != VERSION)
        throw PackError("it was made for another version of the game");
    const std::size_t length = in.u32();
    if (length < HEADER_SIZE)
        throw PackError("its header gives an impossible length");
    total = length;
}

void PackReader::parseEntryHeader(ByteView section)
{
    if (!isIntact(section))
        throw PackError("the entry at byte " + std::to_string(parsed) + " fails the checksum");
    ByteReader in(section);
    entry = {in.u32(), in.u32(), in.u32()};
    // feed() has already counted this header in loaded and kept loaded within total, so the
    // subtraction gives the bytes left after it and cannot wrap. The payload limit guards the
    // allocation in inflated(): 100 stored bytes may claim at most 103200.
    if (entry.storedSize == 0 || entry.storedSize > total - loaded
        || entry.payloadSize > std::min(LARGEST_PAYLOAD, entry.storedSize * BEST_DEFLATE_RATIO))
        throw PackError("the entry at byte " + std::to_string(parsed) + " has an impossible size");
}

void PackReader::parseStoredBytes(ByteView section)
{
    if (checksum(section) != entry.checksum)
        throw PackError("the data at byte " + std::to_string(parsed) + " fails the checksum");
    Asset asset = decodeAsset(inflated(section, entry.payloadSize));
    // Must come before the add, which moves the asset away; it also keeps a refused clip out of
    // the library.
    if (const auto* clip = std::get_if<ClipDef>(&asset))
        admit(*clip);
    std::visit([this](auto& a) { library.add(std::move(a)); }, asset);
}

/// A clip may place earlier clips only, so none can contain itself.
void PackReader::admit(const ClipDef& clip)
{
    for (const FrameDef& frame : clip.frames) {
        for (const Placement& child : frame.children) {
            if (child.kind == Placement::Kind::Clip && !clipNames.contains(child.content))
                throw PackError("a clip comes before one of its children");
        }
    }
    // The name goes in after the children are checked, so a clip that places itself is refused as
    // well.
    if (!clipNames.insert(clip.name).second)
        throw PackError("two clips have the same name");
}

AssetLibrary loadPack(const std::filesystem::path& path)
{
    AssetLibrary library;
    PackReader reader(path.string(), library);
    // Reading a pipe or a device could wait for ever.
    if (!std::filesystem::is_regular_file(path))
        throw unreadablePack(path);
    std::ifstream file(path, std::ios::binary);
    Bytes buffer(READ_SIZE);
    while (file) {
        file.read(reinterpret_cast<char*>(buffer.data()), READ_SIZE);
        // The last read usually comes up short and sets the stream's fail bit, yet its bytes still
        // count; gcount() tells how many there are.
        reader.feed(ByteView(buffer).first(file.gcount()));
    }
    // The loop also stops when the file did not open or a read failed; only the end-of-file flag
    // shows that everything was read.
    if (!file.eof())
        throw unreadablePack(path);
    reader.finish();
    return library;
}

}
