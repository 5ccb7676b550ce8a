#pragma once

#include "assets/Assets.h"

#include <span>
#include <stdexcept>
#include <variant>

/// A pack is a header and then one entry for each asset. Numbers are 32 bits, lowest byte first.
///
///     header: "DROVPACK", version, length of the whole file, CRC-32 of the preceding
///     entry:  stored size, payload size, CRC-32 of the stored bytes, CRC-32 of the preceding;
///             then the stored bytes, which are the deflated payload (see AssetCodec.h)
///
/// A clip comes after the clips that it places, so whatever has arrived can be shown.
namespace drov {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;
using Asset = std::variant<ClipDef, Font, SoundAsset, TextAsset>;

/// A pack that is missing, cut short or damaged. The message is one line.
struct PackError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace packformat {

constexpr std::array<std::uint8_t, 8> MAGIC = {'D', 'R', 'O', 'V', 'P', 'A', 'C', 'K'};
constexpr std::uint32_t VERSION = 1;
constexpr std::size_t HEADER_SIZE = 20;             // bytes
constexpr std::size_t ENTRY_HEADER_SIZE = 16;       // bytes
constexpr std::size_t LARGEST_PAYLOAD = 64u << 20;  // bytes

/// The title screen opens once this many bytes have arrived.
constexpr std::size_t EARLY_PART_SIZE = 2'500'000;

std::uint32_t checksum(ByteView bytes);

}

}
