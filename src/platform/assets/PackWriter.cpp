/*
 * Builds a pack in memory: add() encodes, compresses and checksums an asset and appends it to
 * entries, and bytes() puts the file header in front. Clips must be added after the clips they
 * place, since nothing here sorts them.
 */
#include "assets/PackWriter.h"

#include "assets/AssetCodec.h"

#include <zlib.h>

namespace drov {

using namespace packformat;

namespace {

Bytes deflated(ByteView payload, int level)
{
    uLongf size = compressBound(payload.size());
    // Sized for the worst case, then cut down to the length that zlib reports.
    Bytes stored(size);
    if (compress2(stored.data(), &size, payload.data(), payload.size(), level) != Z_OK)
        throw PackError("an asset cannot be compressed");
    stored.resize(size);
    return stored;
}

}

void PackWriter::add(const Asset& asset)
{
    const Bytes payload = encodeAsset(asset);
    if (payload.size() > LARGEST_PAYLOAD)
        throw PackError(std::visit([](const auto& a) { return a.name; }, asset) + " is too large for a pack");
    // Ogg data hardly shrinks further. Level 0 still yields a zlib stream, so the reader inflates
    // every entry alike.
    const bool compressedAlready = std::holds_alternative<SoundAsset>(asset);
    const Bytes stored = deflated(payload, compressedAlready ? Z_NO_COMPRESSION : Z_DEFAULT_COMPRESSION);

    ByteWriter header;
    header.u32(stored.size());
    header.u32(payload.size());
    header.u32(checksum(stored));
    // The argument is computed first, so the checksum covers the 12 bytes of the three numbers
    // above and not itself.
    header.u32(checksum(header.bytes));
    entries.raw(header.bytes);
    entries.raw(stored);
}

Bytes PackWriter::bytes() const
{
    ByteWriter pack{Bytes(MAGIC.begin(), MAGIC.end())};
    pack.u32(VERSION);
    // size() already includes the whole 20-byte header, though its checksum is yet to be written.
    pack.u32(size());
    pack.u32(checksum(pack.bytes));
    pack.raw(entries.bytes);
    return std::move(pack.bytes);
}

}
