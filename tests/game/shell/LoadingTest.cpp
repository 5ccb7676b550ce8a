/*
 * Lets the asset pack arrive piece by piece and checks what the player sees and may do meanwhile.
 * arriveUpTo() feeds the reader, publishes its progress to the runtime and runs one frame, so that
 * the screen can react. Up to EARLY bytes there is a loading screen; from there the title and menu
 * work, and a counter in the corner shows the rest.
 */
#include "assets/PackReader.h"
#include "game/shell/Shell.h"
#include "text/TextColors.h"

#include <fstream>

namespace drov {
namespace {

/// A game that starts with nothing, and whose pack arrives only as fast as the test lets it.
class SlowLoading : public testing::Test {
protected:
    SlowLoading()
    {
        // The runtime must be emptied before boot(), or the game would find its assets already
        // there.
        runtime().assets = {};
        runtime().loading = {};
        game.boot();
    }

    void arriveUpTo(std::size_t size)
    {
        // The size counts from the start of the pack, and what the reader already has is skipped.
        // Calls must therefore go upwards and stay within the pack.
        reader.feed(ByteView(pack).first(size).subspan(reader.bytesLoaded()));
        runtime().loading = {reader.bytesLoaded(), reader.bytesTotal()};
        game.wait(Shell::FRAME);
    }

    static constexpr std::size_t EARLY = 2'500'000;

    Shell game;
    // Has to stay before pack, which is read from it, because members are set up in the order of
    // their declaration.
    std::ifstream file{DROVANTA_PACK, std::ios::binary};
    const Bytes pack{std::istreambuf_iterator<char>(file), {}};
    PackReader reader{"drovanta.pack", runtime().assets};
};

TEST_F(SlowLoading, CountsToTheTitleScreenAndThenCountsTheRestInTheCorner)
{
    arriveUpTo(10);
    EXPECT_THAT(game.texts(), IsEmpty());

    // 7 percent of 2500000 is 175000 bytes, shown with a leading zero. One byte short of EARLY is
    // still 99, as the count is rounded down.
    arriveUpTo(EARLY * 7 / 100);
    EXPECT_THAT(game.texts(), ElementsAre("LOADING", "07", "%"));
    arriveUpTo(EARLY - 1);
    EXPECT_THAT(game.texts(), ElementsAre("LOADING", "99", "%"));
    EXPECT_THAT(game.sounds, IsEmpty());

    arriveUpTo(EARLY);
    EXPECT_THAT(game.sounds, ElementsAre("PelkoOverWorldSnd"));
    EXPECT_THAT(game.texts(), Not(Contains("LOADING")));
    EXPECT_EQ(game.field("00").parent()->localToGlobal({}), (Point{12, 6}));

    // The corner counts from EARLY to the end of the pack, so the middle is 50. The extra byte
    // makes up for the half that the division may lose.
    arriveUpTo((EARLY + pack.size()) / 2 + 1);
    EXPECT_THAT(game.texts(), Contains("50"));
    arriveUpTo(pack.size());
    EXPECT_THAT(game.texts(), Not(Contains("%")));
}

TEST_F(SlowLoading, NoGameBeginsUntilTheLastByteLightsUpItsRows)
{
    arriveUpTo(EARLY);
    ASSERT_TRUE(game.awaitBox());
    game.answer(Key::Enter);

    for (const auto* row : {"new game", "load game"}) {
        EXPECT_EQ(game.field(row).format().color, COLOR_GRAY);
        game.answer(Key::Enter);
        EXPECT_THAT(game.box(), StartsWith("Please wait"));
        // No file dialog may open behind the message when "load game" is chosen.
        EXPECT_EQ(game.host.dialog(), "");
        game.answer(Key::Enter);
        game.tap(Key::Down);
    }

    // The rest of the menu works, with the sounds that have come early.
    game.choose("set buttons");
    game.choose("yes");
    for (const char key : std::string_view("AADWSKJLP"))
        game.answer(key);
    game.answer('O');
    game.choose("no");
    // Takes the cursor back to the first row, so that "new game" is highlighted when the last byte
    // comes.
    for (int row = 0; row < 3; ++row)
        game.tap(Key::Up);

    arriveUpTo(pack.size());
    EXPECT_EQ(game.highlighted(), "new game");
    EXPECT_EQ(game.field("load game").format().color, COLOR_WHITE);
    game.answer(Key::Enter);
    EXPECT_EQ(game.state(), "characterSelect");
}

TEST(Program, CallsTheBeaconOnce)
{
    Shell game;
    // The address and the site id must be set before the start, since the call is made on the way
    // to the menu.
    game.settings.beaconUrl = "http://beacon.invalid/";
    game.settings.beaconSiteId = "17";
    game.bootToStartMenu();
    EXPECT_THAT(game.host.beacons, ElementsAre(testing::Pair("http://beacon.invalid/", "17")));
}

}
}
