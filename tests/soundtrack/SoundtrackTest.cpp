/*
 * Measures the sounds in the game's pack and holds them to rules on clicks, clipping, length, loop
 * points and loudness. Names come from SoundLevels, Cast or short tables; assetOf looks a name up
 * in the pack, decoded turns its Ogg data into samples, and heard scales and sums such samples
 * into the mix that the loudness and clipping tests measure. The length checks read the asset and
 * need no decoding.
 */
#include "common/Files.h"
#include "data/Cast.h"
#include "services/VorbisStream.h"
#include "sound/SoundLevels.h"
#include "sounds/ScoreReader.h"
#include "sounds/Signal.h"
#include "support/Playtest.h"

#include <gtest/gtest.h>

namespace drov {
namespace {

using namespace pack;
using namespace SoundNames;

constexpr std::string_view AREAS[] = {"OverWorld", "UnderGround", "Water", "Dungeon"};

const SoundAsset& assetOf(std::string_view name)
{
    return gameAssets().sound(name);
}

// Joins the parts into the name under which the pack lists a character's sound: "pelko" and "Win"
// give "pelkoWinSnd".
std::string nameOf(std::string_view owner, std::string_view kind)
{
    return std::string(owner) + std::string(kind) + "Snd";
}

Samples decoded(std::string_view name)
{
    constexpr std::size_t CHUNK = 4096;
    VorbisStream stream(assetOf(name).ogg);
    Samples samples;
    // An empty chunk is taken as the end of the stream; a short one is not.
    for (auto chunk = stream.read(CHUNK); !chunk.empty(); chunk = stream.read(CHUNK))
        samples.insert(samples.end(), chunk.begin(), chunk.end());
    return samples;
}

/// The sounds started together, each at the volume at which the game plays it.
Samples heard(const std::vector<std::string_view>& names)
{
    Samples mix;
    for (const auto name : names) {
        const Samples samples = decoded(name);
        const auto volume = static_cast<float>(SoundLevels::of(name).volume());
        // The mix only ever grows: after a sound of 3 samples, one of 2 leaves it 3 long and just
        // stops adding. New places start at zero. Sums are not limited to 1, so a mix that would
        // clip shows it in its peak.
        mix.resize(std::max(mix.size(), samples.size()));
        for (std::size_t i = 0; i < samples.size(); ++i)
            mix[i] += samples[i] * volume;
    }
    return mix;
}

float largestStepIn(std::span<const float> samples)
{
    float largest = 0;
    // Starts at the second sample, since a step needs one before it; a span of none or one gives
    // 0.
    for (std::size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

TEST(Soundtrack, EverySoundIsAudibleUnclippedAndEndsOrLoopsWithoutAClick)
{
    // Stops the test when the table gains or loses a sound, so the loop cannot pass by having too
    // little to check. Change the number along with the table.
    ASSERT_EQ(SoundLevels::all().size(), 130u);
    for (const SoundEntry& sound : SoundLevels::all()) {
        SCOPED_TRACE(sound.name);
        const Samples samples = decoded(sound.name);
        EXPECT_GT(peakOf(samples), 0.1);
        EXPECT_LT(peakOf(samples), 0.95);
        if (!sound.loops()) {
            EXPECT_NEAR(samples.back(), 0, 0.01);
            continue;
        }

        // The step across the seam must be no greater than those that the sound takes around it.
        const std::span loop = std::span(samples).subspan(samplesIn(sound.loopPoint));
        // The steps near both ends set the limit, so a rough sound may have a rougher seam. If
        // neighbours there differ by up to 0.08, a jump of 0.05 from the last sample back to the
        // first passes and one of 0.1 fails. The loop must be at least this long.
        const std::size_t near = samplesIn(5);
        EXPECT_LE(std::abs(loop.back() - loop.front()),
                  std::max(largestStepIn(loop.first(near)), largestStepIn(loop.last(near))));
    }
}

TEST(Soundtrack, TheGameLoopsEachSoundWhereItsScoreDoes)
{
    int scores = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(DROVANTA_SCORES)) {
        if (file.path().extension() != ".score")
            continue;
        ++scores;
        const Score score = readScore(file.path(), readFile);
        const SoundEntry& sound = SoundLevels::of(file.path().stem().string());
        EXPECT_EQ(score.loopStep.has_value(), sound.loops()) << sound.name;
        // A score counts its loop in steps: step 16 at a stepTime of 125 needs a loopPoint of
        // 2000. A score without a loop needs a loopPoint of 0.
        EXPECT_NEAR(score.loopStep.value_or(0) * score.stepTime, sound.loopPoint, 0.001) << sound.name;
    }
    // The loop above goes by the files, so a sound that has no score shows only in this count.
    EXPECT_EQ(scores, std::ssize(SoundLevels::all()));
}

TEST(Soundtrack, LengthsFitWhatTheGameIsWaitingFor)
{
    for (const CastMember& hero : Cast::ALL) {
        EXPECT_NEAR(assetOf(nameOf(hero.name, "Win")).length(), hero.winSongDur, 300) << hero.name;
        for (const auto area : AREAS) {
            const std::string track = nameOf(hero.name, area);
            // Only the part that repeats counts: a track of 30'000 that loops back to 8'000
            // repeats 22'000 and fails.
            EXPECT_GE(assetOf(track).length() - SoundLevels::of(track).loopPoint, 24'000) << track;
        }
    }

    // Both bounds are inclusive. Sums keep the parts of a wait apart: 1700 + 2000 lets a sound run
    // on through the second part, up to 3700, but not beyond.
    const struct {
        std::string_view name;
        double shortest, longest;
    } cases[] = {
        {BGM_GAME_ENDING, 60'000, 120'000},
        {BGM_GAME_SECONDS_LEFT_INTRO, 2700, 3300},
        {MFX_GAME_GAME_OVER, 2000, 4000},
        {SFX_ZINTAR_CHARGE_START, 500, 1500},
        // From the first note to the end of the death timer.
        {MFX_PELKO_DIE, 1000, 3000},
        {MFX_MORLAC_DIE, 1000, 345 + 1700},
        {MFX_JUROK_DIE, 1000, 3800},
        {SFX_DUSKO_DIE, 1000, 1500},
        {SFX_TAVRIN_DIE, 1000, 2500},
        {SFX_ZINTAR_DIE, 1000, 2500},
        {SFX_ORVANE_DIE, 1000, 2500},
        // The pose on the select screen, then the black screen before the level.
        {MFX_PELKO_SELECT_CHARACTER, 1700, 1700 + 2000},
        {MFX_TAVRIN_SELECT, 1700, 1700 + 1800},
        {MFX_DUSKO_INTRO, 1950, 1950 + 2200},
        {MFX_MORLAC_INTRO, 2000, 2000 + 2000},
        {MFX_ZINTAR_INTRO, 1700, 1700 + 2000},
        {MFX_ORVANE_INTRO, 2000, 2000 + 2500},
    };
    for (const auto& c : cases) {
        EXPECT_GE(assetOf(c.name).length(), c.shortest) << c.name;
        EXPECT_LE(assetOf(c.name).length(), c.longest) << c.name;
    }
}

TEST(Soundtrack, TracksAreEquallyLoudAndEffectsStandClearOfThem)
{
    std::vector<double> tracks;
    for (const SoundEntry& sound : SoundLevels::all()) {
        if (sound.kind == SoundKind::Track)
            tracks.push_back(loudnessOf(heard({sound.name})));
    }
    // Needs at least one track, as minmax has no result for an empty range.
    const auto [softest, loudest] = std::ranges::minmax(tracks);
    EXPECT_LT(loudest - softest, 3);

    for (const SoundEntry& sound : SoundLevels::all()) {
        if (sound.isMusic())
            continue;
        const double margin = sound.name == SFX_ORVANE_STEP ? 0 : 1;  // dB; footsteps would tire the ear
        // The loudest track sets the bar for the effects: were it at -20, an effect would have to
        // peak above -19, and the footstep above -20.
        EXPECT_GT(peakLoudnessOf(heard({sound.name})), loudest + margin) << sound.name;
    }
}

TEST(Soundtrack, AFightOverTheLoudestMomentOfTheMusicDoesNotClip)
{
    const struct {
        const CastMember& hero;
        std::string_view weapon, hit;
    } cases[] = {
        {Cast::PELKO, SFX_PELKO_FIREBALL, SFX_GAME_KICK_SHELL},
        {Cast::TAVRIN, SFX_TAVRIN_SHOOT_SWORD, SFX_TAVRIN_HIT_ENEMY},
        {Cast::DUSKO, SFX_DUSKO_SPREAD, SFX_DUSKO_SHOT_HIT},
        {Cast::ZINTAR, SFX_ZINTAR_CHARGE_SHOT, SFX_ZINTAR_HIT_ENEMY},
        {Cast::ORVANE, SFX_ORVANE_BOMB_EXPLODE, SFX_ORVANE_HIT_ENEMY},
        {Cast::MORLAC, SFX_MORLAC_FLAME_WHIP, SFX_MORLAC_HIT_ENEMY},
        {Cast::JUROK, SFX_JUROK_ATTACK, SFX_JUROK_DAMAGE_ENEMY},
    };
    for (const auto& c : cases) {
        // The four effects are summed sample by sample, as if started at once. The music may be at
        // any point by then, so its highest peak is added instead: 0.6 and 0.35 make 0.95, which
        // no timing can exceed.
        const float fight = peakOf(heard({c.weapon, c.hit, SFX_GAME_BRICK_BREAK, SFX_GAME_COIN}));
        for (const auto area : AREAS)
            EXPECT_LT(fight + peakOf(heard({nameOf(c.hero.name, area)})), 1) << c.hero.name << area;
    }
}

}
}
