#include "services/PackLoader.h"

namespace drov {

namespace {
constexpr std::size_t CHUNK_SIZE = 256 << 10;  // bytes; what one displayed frame takes in
}

PackLoader::PackLoader(std::filesystem::path packPath, AssetLibrary& library)
    : path(std::move(packPath)), reader(path.string(), library), file(path, std::ios::binary)
{
    askForChunk();
}

void PackLoader::poll()
{
    if (!chunk.valid() || chunk.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    const Bytes bytes = chunk.get();
    reader.feed(bytes);
    if (bytes.size() == CHUNK_SIZE)
        askForChunk();
    else
        reader.finish();
}

void PackLoader::askForChunk()
{
    chunk = std::async(std::launch::async, [this] { return readChunk(); });
}

Bytes PackLoader::readChunk()
{
    Bytes bytes(CHUNK_SIZE);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), CHUNK_SIZE) && !file.eof())
        throw PackError(path.string() + " is missing or cannot be read");
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

}
