#pragma once

#include "assets/PackFormat.h"

#include <bit>

namespace drov {

/// Appends the pack's plain values to a row of bytes.
struct ByteWriter {
    Bytes bytes;

    void raw(ByteView view) { bytes.insert(bytes.end(), view.begin(), view.end()); }

    void u32(std::size_t value)
    {
        for (const int shift : {0, 8, 16, 24})
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }

    void real(double value)
    {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        u32(static_cast<std::uint32_t>(bits));
        u32(static_cast<std::uint32_t>(bits >> 32));
    }

    /// A string or a row of bytes, after its length.
    template <typename Row>
    void sized(const Row& row)
    {
        u32(row.size());
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
};

/// Reads what a ByteWriter wrote. Reading past the end throws a PackError.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : rest(bytes) {}

    std::size_t remaining() const { return rest.size(); }

    ByteView raw(std::size_t size)
    {
        if (size > rest.size())
            throw PackError("an entry ends too soon");
        const ByteView taken = rest.first(size);
        rest = rest.subspan(size);
        return taken;
    }

    std::uint32_t u32()
    {
        const ByteView b = raw(4);
        return b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t{b[3]} << 24;
    }

    double real()
    {
        const std::uint64_t low = u32();
        return std::bit_cast<double>(low | std::uint64_t{u32()} << 32);
    }

    template <typename Row>
    Row sized()
    {
        const ByteView row = raw(u32());
        return Row(row.begin(), row.end());
    }

private:
    ByteView rest;
};

}
