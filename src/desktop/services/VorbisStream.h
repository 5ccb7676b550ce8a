#pragma once

#include <cstdint>
#include <span>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace drov {

/// Decodes a mono Ogg Vorbis stream from memory, a little at a time. A damaged one just ends early.
class VorbisStream {
public:
    /// The bytes must stay while samples are read.
    explicit VorbisStream(std::span<const std::uint8_t> ogg);
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
    ~VorbisStream();

    void seek(std::int64_t sample);

    /// The next samples, valid until the next call; none at the end.
    std::span<const float> read(std::size_t atMost);

private:
    static std::size_t readBytes(void* into, std::size_t size, std::size_t count, void* self);
    static int seekBytes(void* self, ogg_int64_t offset, int whence);
    static long tellBytes(void* self);

    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
    OggVorbis_File file{};
    bool open = false;
    bool readable = false;
};

}
