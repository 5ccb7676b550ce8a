#pragma once

#include "assets/PackFormat.h"

namespace drov {

/// The payload of the asset's pack entry.
Bytes encodeAsset(const Asset& asset);

/// Safe on any bytes: gives a well-formed asset, of a size in proportion to them, or throws a PackError.
Asset decodeAsset(ByteView payload);

}
