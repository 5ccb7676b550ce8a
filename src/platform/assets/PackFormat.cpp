/*
 * Computes the CRC-32 of a row of bytes with zlib.
 */
#include "assets/PackFormat.h"

#include <zlib.h>

namespace drov::packformat {

std::uint32_t checksum(ByteView bytes)
{
    return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

}
