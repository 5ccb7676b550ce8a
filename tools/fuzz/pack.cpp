#include "assets/AssetCodec.h"
#include "assets/PackReader.h"
#include "assets/PackWriter.h"

using namespace drov;

namespace {

/// Tells whether the reader accepts the bytes, which arrive in two parts.
bool accepted(ByteView pack)
try {
    AssetLibrary assets;
    PackReader reader("fuzz", assets);
    reader.feed(pack.first(pack.size() / 2));
    reader.feed(pack.subspan(pack.size() / 2));
    reader.finish();
    return true;
} catch (const PackError&) {
    return false;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ByteView input(data, size);
    accepted(input);

    // The checksums stop nearly all of that, so the input is also taken as an entry that has passed them.
    try {
        PackWriter writer;
        writer.add(decodeAsset(input));
        accepted(writer.bytes());
    } catch (const PackError&) {
    }
    return 0;
}
