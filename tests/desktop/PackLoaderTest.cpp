/*
 * Writes packs and odd files into a temporary folder and drives the loader over them. `load` polls
 * until the progress is complete, and an exception from the constructor or from a poll passes
 * through it to the test.
 */
#include "services/PackLoader.h"

#include "assets/PackWriter.h"
#include "support/TemporaryFolder.h"
#include "support/UnixSocket.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace drov {
namespace {

/// The byte counts that a loading screen would have seen.
std::set<std::size_t> load(const std::filesystem::path& path, AssetLibrary& library)
{
    // A set drops repeated counts, so its size tells how many different amounts were seen.
    std::set<std::size_t> counts;
    for (PackLoader loader(path, library); !loader.progress().complete();) {
        loader.poll();
        counts.insert(loader.progress().bytesLoaded());
    }
    return counts;
}

TEST(PackLoader, BringsThePackInBitByBitAndReportsOneThatIsCutMissingOrNoFile)
{
    PackWriter writer;
    writer.add(SoundAsset{"Long", 1, Bytes(1'000'000)});
    const Bytes bytes = writer.bytes();
    const std::string pack(bytes.begin(), bytes.end());
    const TemporaryFolder folder;
    AssetLibrary library;

    // More than two different counts mean that the pack took at least three polls.
    EXPECT_GT(load(folder.write("whole", pack), library).size(), 2u);
    EXPECT_TRUE(library.hasSound("Long"));
    // 512 << 10 keeps the first 524,288 bytes, about half of the sound's million.
    EXPECT_THAT([&] { load(folder.write("half", pack.substr(0, 512 << 10)), library); },
                testing::ThrowsMessage<PackError>(testing::HasSubstr("half\" is cut short")));
    // A pipe would keep the game waiting for something to write to it.
    const auto pipe = folder.path / "pipe";
    mkfifo(pipe.c_str(), 0600);
    const auto socketFile = folder.path / "socket";
    makeSocket(socketFile);
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {folder.path / "none", ": No such file or directory"},
        {pipe, " is a named pipe, not a file"},
        {socketFile, " is a socket, not a file"},
        {folder.path, " is a folder, not a file"}};
    // No poll follows, so the constructor itself has to refuse these paths.
    for (const auto& [path, reason] : cases)
        EXPECT_THAT([&] { PackLoader(path, library); },
                    testing::ThrowsMessage<PackError>(testing::Eq('"' + path.string() + '"' + reason)));
}

}
}
