#pragma once

#include "assets/ByteStream.h"

namespace drov {

/// Lays assets out as a pack, in the order in which they are added.
class PackWriter {
public:
    void add(const Asset& asset);

    /// The pack's length so far, in bytes.
    std::size_t size() const { return packformat::HEADER_SIZE + entries.bytes.size(); }

    Bytes bytes() const;

private:
    ByteWriter entries;
};

}
