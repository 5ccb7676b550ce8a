/*
 * Reads the pack in chunks on another thread, while the reader is fed on the thread that calls
 * poll(). Only one read runs at a time, as the next is asked for after the last was fed. A failed
 * read comes out of poll() as a PackError, carried by the future.
 */
#include "services/PackLoader.h"

#include "host/Quoting.h"
#include "services/OrdinaryFile.h"

#include <system_error>

namespace drov {

namespace {
constexpr std::size_t CHUNK_SIZE = 256 << 10;  // bytes; what one displayed frame takes in
}

PackLoader::PackLoader(std::filesystem::path packPath, AssetLibrary& library)
    : path(std::move(packPath)), reader(inQuotes(path), library), file(open(path))
{
    askForChunk();
}

FileDescriptor PackLoader::open(const std::filesystem::path& path)
{
    try {
        return openOrdinaryFile(path);
    } catch (const std::exception& error) {
        throw PackError(error.what());
    }
}

void PackLoader::poll()
{
    // Taking the chunk leaves the future invalid, so after the last one, or a failed read, later
    // calls return here.
    if (!chunk.valid() || chunk.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    const Bytes bytes = chunk.get();
    reader.feed(bytes);
    // A chunk short of full size counts as the end: 512 KiB come as two full chunks and an empty
    // one, which finishes.
    if (bytes.size() == CHUNK_SIZE)
        askForChunk();
    else
        reader.finish();
}

void PackLoader::askForChunk()
{
    // A limit on the player's processes may leave no room for one more thread, at the start or later.
    try {
        chunk = std::async(std::launch::async, [this] { return readChunk(); });
    } catch (const std::system_error& error) {
        throw PackError("no thread could be started to read the pack: " + error.code().message());
    }
}

Bytes PackLoader::readChunk()
{
    try {
        const std::string read = readSome(file, CHUNK_SIZE, path);
        return {read.begin(), read.end()};
    } catch (const std::exception& error) {
        throw PackError(error.what());
    }
}

}
