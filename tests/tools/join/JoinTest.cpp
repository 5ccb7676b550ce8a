/*
 * Writes small assets into a temporary folder, joins them into a pack and checks what the pack
 * gives or why the join fails. The order of assets is observed from outside, by feeding the
 * finished pack to a PackReader and noting when the library first knows each name. The other tests
 * expect the join itself to throw.
 */
#include "join/Join.h"

#include "assets/PackReader.h"
#include "support/TemporaryFolder.h"
#include "support/Tone.h"

#include <gmock/gmock.h>
#include <random>

namespace drov::pack {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Join : testing::Test {
    void add(const std::string& name, std::string_view text) { files.push_back(folder.write(name, text)); }
    void add(const std::string& name, const SoundAsset& sound)
    {
        add(name, std::string(sound.ogg.begin(), sound.ogg.end()));
    }
    Bytes join() const { return joinPack(folder.path / "clips", files); }

    TemporaryFolder folder;
    std::vector<std::filesystem::path> files;
};

TEST_F(Join, AssetsArriveInTheOrderInWhichTheyAreNeeded)
{
    add("DuskoWaterSnd.ogg", risingTone(5000));
    add("GameCoinSnd.ogg", risingTone(4321));
    add("levels.xml", "<levels/>");
    add("clips/a.clip", "clip Tree\n  frame -\nclip Coin\n  frame -\n");
    add("clips/loading/screen.clip", "clip Loading\n  frame -\n    child coin Coin 0 0\n");
    files.emplace_back(DROVANTA_FONT_FOLDER "/main.font");

    AssetLibrary library;
    PackReader reader("pack", library);
    std::vector<std::string> arrivals;
    for (const std::uint8_t byte : join()) {
        reader.feed({&byte, 1});
        // One byte is fed at a time, so the first sight of a name tells when its asset was
        // complete. The names are tried in the reverse of the expected order, so assets that
        // became known with the same byte would be noted the wrong way round and fail the test.
        for (const auto* name : {"DuskoWaterSnd", "GameCoinSnd", "Tree", "main", "Loading", "Coin"}) {
            const bool there = library.hasClip(name) || library.hasFont(name) || library.hasSound(name);
            if (there && std::ranges::count(arrivals, name) == 0)
                arrivals.emplace_back(name);
        }
    }
    // Loading has Coin as a child, so Coin comes before it, while Tree waits until after the font
    // although it shares a file with Coin. The order in which the files were added does not count.
    ASSERT_THAT(arrivals,
                testing::ElementsAre("Coin", "Loading", "main", "Tree", "GameCoinSnd", "DuskoWaterSnd"));
    EXPECT_EQ(library.sound("GameCoinSnd").samples, 4321u);
    EXPECT_EQ(library.text("levels"), "<levels/>");
}

TEST_F(Join, FailsWhenTheTitleScreenWouldOpenWithoutItsAssets)
{
    // Random bytes hardly compress, so the pack stays large. The generator has its default seed,
    // which makes the noise the same in each run.
    std::string noise(packformat::EARLY_PART_SIZE, '\0');
    std::ranges::generate(noise, [random = std::mt19937()]() mutable { return static_cast<char>(random()); });
    add("levels.xml", noise);
    EXPECT_THAT([&] { join(); }, ThrowsMessage<PackError>(HasSubstr("opens after 2500000")));
}

TEST_F(Join, RefusesASoundThatTheMixerWouldPlayAtTheWrongPitch)
{
    add("LowSnd.ogg", risingTone(5000, 22050));
    EXPECT_THAT([&] { join(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("LowSnd.ogg: is not a mono sound")));
}

}
}
