/*
 * Lets vorbisfile decode from a block of memory. The constructor passes `this` as the data source,
 * and the static callbacks turn the library's reads and seeks into moves of `position` within
 * `bytes`. A failed `seek` leaves `read` giving nothing until a later seek succeeds.
 */
#include "services/VorbisStream.h"

#include <algorithm>

namespace drov {

VorbisStream::VorbisStream(std::span<const std::uint8_t> ogg) : bytes(ogg)
{
    // No close callback, since the bytes are only borrowed.
    open = ov_open_callbacks(this, &file, nullptr, 0, {readBytes, seekBytes, nullptr, tellBytes}) == 0;
    readable = open;
}

VorbisStream::~VorbisStream()
{
    if (open)
        ov_clear(&file);
}

void VorbisStream::seek(std::int64_t sample)
{
    readable = open && ov_pcm_seek(&file, sample) == 0;
}

std::span<const float> VorbisStream::read(std::size_t atMost)
{
    float** channels = nullptr;
    const long count = readable ? ov_read_float(&file, &channels, static_cast<int>(atMost), nullptr) : 0;
    // Zero is the end and a negative count an error; both look like the end to the caller.
    if (count <= 0)
        return {};
    return {channels[0], static_cast<std::size_t>(count)};
}

std::size_t VorbisStream::readBytes(void* into, std::size_t size, std::size_t count, void* self)
{
    auto& stream = *static_cast<VorbisStream*>(self);
    const auto rest = stream.bytes.subspan(stream.position);
    // Whole items only: with 10 bytes left and items of 4, it copies 2 and moves on by 8.
    const std::size_t items = std::min(count, rest.size() / size);
    std::ranges::copy(rest.first(items * size), static_cast<std::uint8_t*>(into));
    stream.position += items * size;
    return items;
}

int VorbisStream::seekBytes(void* self, ogg_int64_t offset, int whence)
{
    auto& stream = *static_cast<VorbisStream*>(self);
    if (whence != SEEK_SET)
        offset += whence == SEEK_CUR ? tellBytes(self) : std::ssize(stream.bytes);
    // The end itself is a valid place, as vorbisfile seeks there to learn the length.
    if (offset < 0 || offset > std::ssize(stream.bytes))
        return -1;
    stream.position = static_cast<std::size_t>(offset);
    return 0;
}

long VorbisStream::tellBytes(void* self)
{
    return static_cast<long>(static_cast<VorbisStream*>(self)->position);
}

}
