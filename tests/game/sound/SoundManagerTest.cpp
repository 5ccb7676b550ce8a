/*
 * Checks the sound manager against the speakers' channels, which tell what is playing now and how
 * far it has got, and against the record of the sounds that were started. playSound queues a sound
 * for the end of the tick while playSoundNow starts it at once, so tests of positions use the
 * latter or allow for ticks. The levels are two rows of flat ground, where nothing else makes a
 * noise.
 */
#include "managers/SoundManager.h"
#include "managers/EventManager.h"
#include "support/Playtest.h"

#include <gmock/gmock.h>

using namespace drov;
using namespace drov::SoundNames;

namespace {

constexpr double TICK = Harness::FRAME;
constexpr double TIME_UNIT = 390;  // ms

TestLevel flatLevel(const std::string& music = "overWorld", int time = 400)
{
    return {.areas = {{.rows = {" P", "##"}, .music = music}}, .time = time};
}

/// What the speakers are playing of that sound; null when it is not heard.
const SoundChannel* channelOf(std::string_view name)
{
    // The pointer belongs to the channel list, so look it up again after time has passed instead
    // of keeping it.
    const auto& channels = runtime().audio.channels();
    const auto found = std::ranges::find(channels, name, [](const auto& c) { return c->sound().name; });
    return found == channels.end() ? nullptr : found->get();
}

/// In ms; -1 when the sound is not heard.
double positionOf(std::string_view name)
{
    return channelOf(name) ? channelOf(name)->position() : -1;
}

std::vector<std::string> audible()
{
    std::vector<std::string> names;
    for (const auto& channel : runtime().audio.channels())
        names.push_back(channel->sound().name);
    return names;
}

double lengthOf(std::string_view name)
{
    return gameAssets().sound(name).length();
}

// Sets the player's flag before telling the manager, so that the two agree when the music changes.
void setStarPower(Playtest& game, bool on)
{
    game.player().starPwrBgmShouldBePlaying = on;
    if (on)
        sndMngr().starPwrStart();
    else
        sndMngr().starPwrEnd();
}

bool jingleIsOn()
{
    return channelOf(BGM_GAME_SECONDS_LEFT_INTRO);
}

}

TEST(SoundManager, QueuedSoundsStartOnceAtTheEndOfTheTickUnlessWithdrawn)
{
    Playtest game(flatLevel());
    // Three requests in one tick make one start. A withdrawn request makes none, and an unknown
    // name throws at the call, not at the end of the tick.
    for (int i = 0; i < 3; ++i)
        sndMngr().playSound(SFX_GAME_COIN);
    sndMngr().playSound(SFX_GAME_HIT_CEILING);
    sndMngr().removeStoredSound(SFX_GAME_HIT_CEILING);
    EXPECT_FALSE(game.heard(SFX_GAME_COIN));

    game.wait(3 * TICK);
    EXPECT_EQ(game.timesHeard(SFX_GAME_COIN), 1);
    EXPECT_FALSE(game.heard(SFX_GAME_HIT_CEILING));
    EXPECT_THROW(sndMngr().playSound("NoSuchSnd"), AssetError);
}

TEST(SoundManager, ASoundAskedForAgainRestartsAndIsForgottenWhenItEnds)
{
    Playtest game(flatLevel());
    sndMngr().playSoundNow(SFX_GAME_VINE);
    game.wait(300);
    sndMngr().playSoundNow(SFX_GAME_VINE);
    // The second request reuses the sound's place instead of adding a second channel: one vine,
    // back at position 0.
    EXPECT_THAT(audible(), testing::ElementsAre(BGM_PELKO_OVER_WORLD, SFX_GAME_VINE));
    EXPECT_EQ(positionOf(SFX_GAME_VINE), 0);

    // One millisecond before its end the sound is still known, and one after it is gone.
    game.wait(lengthOf(SFX_GAME_VINE) - 1);
    EXPECT_TRUE(sndMngr().isPlaying(SFX_GAME_VINE));
    game.wait(2);
    EXPECT_FALSE(sndMngr().isPlaying(SFX_GAME_VINE));
}

TEST(SoundManager, MusicAndEffectsPlayAtTheirOwnVolumes)
{
    const struct {
        std::string_view name;
        double volume;
    } cases[] = {
        {SFX_GAME_COIN, 0.44}, {SFX_ORVANE_MORPH_BALL, 0.9}, {SFX_GAME_POINTS, 0.49}, {MFX_TAVRIN_SELECT, 1}};
    Playtest game(flatLevel());
    for (const auto& c : cases) {
        sndMngr().playSoundNow(c.name);
        EXPECT_DOUBLE_EQ(channelOf(c.name)->volume(), c.volume) << c.name;
    }
    sndMngr().startBgm(BGM_GAME_STAR_POWER);
    EXPECT_DOUBLE_EQ(channelOf(BGM_GAME_STAR_POWER)->volume(), 0.7);
}

TEST(SoundManager, AnAreaPlaysItsCharactersMusic)
{
    const struct {
        const char *character, *music;
        std::string_view track, heard;
    } cases[] = {
        {"zintar", "underGround", BGM_ZINTAR_UNDER_GROUND, BGM_ZINTAR_UNDER_GROUND},
        {"pelko", "dungeon", BGM_PELKO_DUNGEON, BGM_PELKO_DUNGEON},
        {"pelko", "bonus", BGM_GAME_STAR_POWER, BGM_GAME_STAR_POWER},
        {"orvane", "bonus", BGM_ORVANE_WATER, BGM_ORVANE_WATER},
        {"morlac", "intro", {}, MFX_PELKO_INTRO},
    };
    for (const auto& c : cases) {
        Playtest game(flatLevel(c.music), c.character);
        game.wait(3 * TICK);
        EXPECT_EQ(sndMngr().bgmName(), c.track);
        EXPECT_TRUE(channelOf(c.heard)) << c.heard;
    }
}

TEST(SoundManager, AnIntroductionIsHeardOnlyOnTheFirstPassOfTheFirstVisit)
{
    constexpr double LOOP_POINT = 1589;
    TestLevel level = flatLevel();
    level.areas.push_back(flatLevel("dungeon").areas[0]);
    Playtest game(level, "dusko");
    EXPECT_EQ(positionOf(BGM_DUSKO_OVER_WORLD), 0);
    game.wait(lengthOf(BGM_DUSKO_OVER_WORLD) + 100);
    // Past its end the track goes on at 1589 instead of 0, so 100 ms later it stands at 1689. The
    // part before 1589 is the introduction.
    EXPECT_NEAR(positionOf(BGM_DUSKO_OVER_WORLD), LOOP_POINT + 100, 1);

    eventMngr().levelTransfer("b", 0);
    game.wait(2 * TICK);
    EXPECT_NEAR(positionOf(BGM_DUSKO_DUNGEON), TICK, TICK);
    EXPECT_FALSE(channelOf(BGM_DUSKO_OVER_WORLD));

    eventMngr().levelTransfer("a", 0);
    game.wait(2 * TICK);
    // A second visit skips the introduction and starts at the loop point.
    EXPECT_NEAR(positionOf(BGM_DUSKO_OVER_WORLD), LOOP_POINT + TICK, TICK);
}

TEST(SoundManager, PauseHoldsTheTrackAndLoopsWhileOtherSoundsPlayOut)
{
    Playtest game(flatLevel());
    game.wait(5000);
    sndMngr().playSoundNow(SFX_TAVRIN_BOOMERANG);
    sndMngr().playSoundNow(SFX_GAME_VINE);
    game.wait(100);

    sndMngr().pauseGame();
    // The music and the looping boomerang are held, but the vine plays to its end.
    EXPECT_THAT(audible(), testing::ElementsAre(SFX_GAME_VINE, SFX_GAME_PAUSE));
    game.wait(3000);
    // Pausing twice must not overwrite the held positions: after 5000 and 100 ms of play the track
    // still resumes at 5100, though 3000 ms passed in the pause.
    sndMngr().pauseGame();
    sndMngr().resumeGame();
    sndMngr().resumeLoopingSfx();
    EXPECT_THAT(audible(), testing::ElementsAre(SFX_GAME_PAUSE, BGM_PELKO_OVER_WORLD, SFX_TAVRIN_BOOMERANG));
    EXPECT_NEAR(positionOf(BGM_PELKO_OVER_WORLD), 5100, 1);
    EXPECT_NEAR(positionOf(SFX_TAVRIN_BOOMERANG), 100, 1);

    game.wait(lengthOf(BGM_PELKO_OVER_WORLD));
    // Two pauses and one resume each play the pause sound.
    EXPECT_EQ(game.timesHeard(SFX_GAME_PAUSE), 3);
    // One full length later this track is at 5100 again, so it loops from its very beginning.
    EXPECT_NEAR(positionOf(BGM_PELKO_OVER_WORLD), 5100, 1);
    EXPECT_TRUE(channelOf(SFX_TAVRIN_BOOMERANG));
}

TEST(SoundManager, TheHurryUpJingleLeadsToEachCharactersLowTimeSound)
{
    const struct {
        const char *character, *music;
        bool star;
        std::string_view track;
        double from;
        std::string_view effect;
    } cases[] = {
        {"pelko", "underGround", false, BGM_PELKO_UNDER_GROUND_FAST, 0},
        {"pelko", "bonus", false, BGM_GAME_STAR_POWER, 0},
        {"morlac", "overWorld", false, BGM_MORLAC_SECONDS_LEFT, 0},
        {"tavrin", "overWorld", false, BGM_TAVRIN_OVER_WORLD, 6391, SFX_TAVRIN_SECONDS_LEFT},
        {"zintar", "overWorld", true, BGM_GAME_STAR_POWER_FAST, 0},
        {"orvane", "overWorld", true, BGM_GAME_STAR_POWER, 0, SFX_ORVANE_SECONDS_LEFT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.track);
        Playtest game(flatLevel(c.music, 100), c.character);
        // At 100 the clock is right at the mark, so the jingle must come within two time units,
        // 780 ms.
        ASSERT_TRUE(game.waitUntil(jingleIsOn, 2 * TIME_UNIT));
        setStarPower(game, c.star);
        game.wait(1000);
        sndMngr().pauseGame();
        game.wait(500);
        sndMngr().resumeGame();
        // The 500 ms pause is left out of the sum because it holds the jingle too. Two ticks
        // before its end it must still play, and four ticks later the next music must be about 2.5
        // ticks in.
        game.wait(lengthOf(BGM_GAME_SECONDS_LEFT_INTRO) - 1000 - 2 * TICK);
        EXPECT_TRUE(jingleIsOn());

        game.wait(4 * TICK);
        EXPECT_FALSE(jingleIsOn());
        EXPECT_NEAR(positionOf(c.track), c.from + 2.5 * TICK, TICK);
        EXPECT_EQ(game.timesHeard(c.effect), c.effect.empty() ? 0 : 1);
    }
}

TEST(SoundManager, AfterStarPowerTheMusicThatFitsTheTimeReturns)
{
    const struct {
        const char* character;
        int time;
        std::string_view during, after;
        double from;
    } cases[] = {
        {"zintar", 400, BGM_GAME_STAR_POWER, BGM_ZINTAR_OVER_WORLD, 30121},
        {"morlac", 100, BGM_GAME_STAR_POWER_FAST, BGM_MORLAC_SECONDS_LEFT, 0},
        {"tavrin", 100, BGM_GAME_STAR_POWER, BGM_TAVRIN_OVER_WORLD, 6391},
    };
    for (const auto& c : cases) {
        Playtest game(flatLevel("overWorld", c.time), c.character);
        // Takes about 15 units of 390 ms off the clock: a start of 100 is then well into low time,
        // while 400 is far above it.
        game.wait(6000);
        setStarPower(game, true);
        EXPECT_THAT(audible(), testing::ElementsAre(c.during));
        setStarPower(game, false);
        EXPECT_THAT(audible(), testing::ElementsAre(c.after));
        // No time passes after the switch, so the position is exact. zintar and tavrin resume at
        // the point after the introduction.
        EXPECT_EQ(positionOf(c.after), c.from);
    }
}

TEST(SoundManager, RemovingAllSoundsLeavesNothingToComeBack)
{
    Playtest game(flatLevel("overWorld", 100));
    ASSERT_TRUE(game.waitUntil(jingleIsOn));
    // Leaves something pending in each way the manager can hold it: a jingle awaiting its
    // follow-up, paused loops, a charge about to hand over and a queued coin.
    sndMngr().playSoundNow(SFX_GAME_POINTS);
    sndMngr().pauseLoopingsSfx();
    sndMngr().playSoundNow(SFX_ZINTAR_CHARGE_START);
    sndMngr().playSound(SFX_GAME_COIN);

    sndMngr().removeAllSounds();
    EXPECT_THAT(audible(), testing::IsEmpty());
    // Emptied after the removal, so any entry found later was started by something left behind.
    game.sounds.clear();
    sndMngr().resumeLoopingSfx();
    sndMngr().starPwrEnd();
    game.wait(5000);
    EXPECT_THAT(game.sounds, testing::IsEmpty());
}

TEST(SoundManager, TheChargeRunsIntoItsLoopUnlessItIsEndedFirst)
{
    const double handOver = lengthOf(SFX_ZINTAR_CHARGE_START) - 60;
    const struct {
        double endedAt;
        bool loopHeard;
    } cases[] = {{handOver - 1, false}, {handOver + 1, false}, {handOver + TICK + 1, true}};
    // Ended before the hand-over, the charge starts no loop. Just after it the loop is queued and
    // can still be withdrawn, and a tick later it has been heard.
    for (const auto& c : cases) {
        // The hand-over falls between two ticks, so that the loop is queued and not yet started 1 ms later.
        Playtest game(flatLevel());
        // If r is what handOver leaves over from n whole ticks, this wait of 1.5 ticks minus r
        // adds up with it to n + 1.5 ticks, half-way between two.
        game.wait(TICK * 1.5 - std::fmod(handOver, TICK));
        sndMngr().playSoundNow(SFX_ZINTAR_CHARGE_START);
        game.wait(c.endedAt);
        EXPECT_EQ(sndMngr().isPlaying(SFX_ZINTAR_CHARGE_START), c.endedAt < handOver);

        sndMngr().removeSnd(SFX_ZINTAR_CHARGE_START);
        sndMngr().removeSnd(SFX_ZINTAR_CHARGE_LOOP);
        game.wait(1000);
        EXPECT_EQ(game.heard(SFX_ZINTAR_CHARGE_LOOP), c.loopHeard) << c.endedAt;
        EXPECT_THAT(audible(), testing::ElementsAre(BGM_PELKO_OVER_WORLD));
    }
}
