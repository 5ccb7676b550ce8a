/*
 * Writes assets into packs in memory, reads them back and checks that what arrives is equal, or
 * that a fault is refused with a message that tells what is wrong. The small builder functions
 * supply the assets, packOf turns a list of them into bytes, and read feeds those bytes to a
 * reader that fills a library. Order matters in a pack: a clip must come after the clips it has as
 * children, so Hat stands before Hero wherever both are written.
 */
#include "assets/AssetCodec.h"
#include "assets/PackReader.h"
#include "assets/PackWriter.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace drov {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

ClipDef hat()
{
    return {"Hat", {{}}};
}

// Fills every part of a frame with a value of its own, including negative, fractional and
// half-transparent ones, so that a swapped or dropped field shows up. The second frame is empty.
ClipDef hero()
{
    Image art(2, 1, 0x80123456);
    art.at(1, 0) = OPAQUE_WHITE;
    const Placement child{Placement::Kind::Clip, "hat", "Hat", "tall", {1.5, -2}, {-1, 2}, {3, 4}};
    return {"Hero", {{"stand", art, {-2, -4}, {{"hit", {-12, -26, 24, 26.5}}}, {child}}, {}}};
}

Font font()
{
    Font result{"tiny"};
    result.glyphs.fill(Image(1, 1));
    // Glyphs may differ in width, but all share a height of 1 here.
    result.glyphs.back() = Image(3, 1, OPAQUE_WHITE);
    return result;
}

std::vector<Asset> everyKind()
{
    return {hat(), hero(), font(), TextAsset{"levels", "<a/>"}, SoundAsset{"Beep", 441, {1, 2, 3}}};
}

Bytes packOf(const std::vector<Asset>& assets)
{
    PackWriter writer;
    for (const Asset& asset : assets)
        writer.add(asset);
    return writer.bytes();
}

AssetLibrary read(ByteView pack)
{
    AssetLibrary library;
    PackReader reader("game.pack", library);
    reader.feed(pack);
    // Feeding alone does not tell that a pack is cut short, since more bytes might follow; finish
    // marks the end.
    reader.finish();
    return library;
}

TEST(Pack, GivesBackWhatWasWritten)
{
    const AssetLibrary library = read(packOf(everyKind()));
    ASSERT_EQ(library.clip("Hero").frames.size(), 2u);
    const FrameDef& frame = library.clip("Hero").frames[0];
    EXPECT_EQ(frame.label, "stand");
    EXPECT_EQ(frame.art, hero().frames[0].art);
    EXPECT_EQ(frame.artPosition, (Point{-2, -4}));
    EXPECT_EQ(frame.regions.at(0).rect, (Rect{-12, -26, 24, 26.5}));
    const Placement& child = frame.children.at(0);
    EXPECT_EQ(child.name + child.content + child.label, "hatHattall");
    EXPECT_THAT((std::array{child.position, child.scale, child.size}),
                testing::ElementsAre(Point{1.5, -2}, Point{-1, 2}, Point{3, 4}));
    EXPECT_EQ(library.font("tiny").glyphs, font().glyphs);
    EXPECT_EQ(library.text("levels"), "<a/>");
    // The 441 samples come to a length of 10 milliseconds, worked out from the count and not from
    // the three bytes of sound data.
    EXPECT_EQ(library.sound("Beep").length(), 10);
    EXPECT_EQ(library.sound("Beep").ogg, (Bytes{1, 2, 3}));
}

TEST(Pack, AnAssetIsThereWithItsLastByte)
{
    const Bytes pack = packOf({hat(), hero()});
    // A pack with the hat alone is as long as the part of the larger pack up to the hat's last
    // byte, as nothing follows the last asset.
    const std::size_t endOfHat = packOf({hat()}).size();
    AssetLibrary library;
    PackReader reader("game.pack", library);
    for (std::size_t count = 1; count <= pack.size(); ++count) {
        // One byte at a time puts a break at every possible place. The total size reads 0 until
        // the header is whole, and each asset appears with its own last byte, before the pack is
        // complete.
        reader.feed({&pack[count - 1], 1});
        ASSERT_EQ(reader.bytesLoaded(), count);
        ASSERT_EQ(reader.bytesTotal(), count < packformat::HEADER_SIZE ? 0 : pack.size());
        ASSERT_EQ(library.hasClip("Hat"), count >= endOfHat);
        ASSERT_EQ(reader.complete(), count == pack.size());
    }
}

TEST(Pack, EveryCutAndEveryChangedByteIsNoticed)
{
    Bytes pack = packOf(everyKind());
    for (std::size_t at = 0; at < pack.size(); ++at) {
        // Cuts run from an empty pack to one that lacks only its last byte.
        ASSERT_THAT([&] { read(ByteView(pack).first(at)); },
                    ThrowsMessage<PackError>(StartsWith("game.pack is cut short")));
        // Flips a single bit, and the same operation below flips it back, so each round starts
        // from an intact pack.
        pack[at] ^= 0x40;
        ASSERT_THAT([&] { read(pack); }, ThrowsMessage<PackError>(StartsWith("game.pack is damaged"))) << at;
        pack[at] ^= 0x40;
    }
    pack.push_back(0);
    EXPECT_THAT([&] { read(pack); }, ThrowsMessage<PackError>(HasSubstr("longer than")));
}

TEST(Pack, AssetsThatWouldCrashTheGameAreRefusedDespiteGoodChecksums)
{
    ClipDef ownChild = hero();
    // Under this name the clip is its own child, which would nest without end. Written alone it
    // comes before its child; written after the real hat it repeats a name.
    ownChild.name = "Hat";
    ClipDef nowhere = hat();
    nowhere.frames[0].artPosition.x = std::nan("");
    Font uneven = font();
    // One glyph of height 2 among glyphs of height 1.
    uneven.glyphs[5] = Image(1, 2);
    const std::pair<std::vector<Asset>, const char*> cases[] = {{{ownChild}, "before one of its children"},
                                                                {{hat(), ownChild}, "same name"},
                                                                {{ClipDef{"Empty"}}, "no frame"},
                                                                {{nowhere}, "out of range"},
                                                                {{uneven}, "uneven"}};
    for (const auto& c : cases)
        EXPECT_THAT([&] { read(packOf(c.first)); }, ThrowsMessage<PackError>(HasSubstr(c.second)));
}

// Calls the codec directly, without the pack around it. Whatever it accepts must encode to the
// very same bytes again, so no byte may be ignored or silently corrected.
TEST(Pack, ADamagedPayloadIsRefusedOrReadFaithfully)
{
    for (const Asset& asset : everyKind()) {
        const Bytes intact = encodeAsset(asset);
        for (std::size_t at = 0; at < intact.size(); ++at) {
            ASSERT_THROW(decodeAsset(ByteView(intact).first(at)), PackError);
            for (const std::uint8_t value : {0x00, 0x02, 0x7F, 0xFF}) {
                Bytes damaged = intact;
                damaged[at] = value;
                try {
                    ASSERT_EQ(encodeAsset(decodeAsset(damaged)), damaged);
                } catch (const PackError&) {
                    // The value written may be the one that was there already, and intact bytes
                    // must not be refused.
                    ASSERT_NE(damaged, intact);
                }
            }
        }
    }
}

TEST(Pack, IsLoadedFromAFileWhoseFaultsNameIt)
{
    const TemporaryFolder folder;
    const Bytes pack = packOf({hat()});
    EXPECT_TRUE(loadPack(folder.write("good", std::string(pack.begin(), pack.end()))).hasClip("Hat"));
    const auto pipe = folder.path / "pipe";
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a loader
    // that simply opened it would hang instead of throwing.
    mkfifo(pipe.c_str(), 0600);
    for (const auto& path : {folder.path / "missing", folder.path, pipe, folder.write("empty", "")})
        EXPECT_THAT([&] { loadPack(path); }, ThrowsMessage<PackError>(StartsWith(path.string() + " is ")));
    EXPECT_THAT([&] { loadPack(folder.write("one", "D")); },
                ThrowsMessage<PackError>(testing::EndsWith("is cut short: it ends after 1 byte")));
}

}
}
