/*
 * Plays a test tone through the mixer and compares the output sample by sample with one
 * undisturbed pass of it. The fixture records that pass as `whole`, and the tests build the output
 * they expect from pieces and multiples of it.
 */
#include "services/Mixer.h"

#include "support/Tone.h"

#include <gmock/gmock.h>

namespace drov {
namespace {

using Samples = std::vector<float>;

constexpr int LENGTH = 8820;  // samples, 200 ms

struct Mixing : testing::Test {
    Mixing()
    {
        mixer.play(0, tone, {});
        whole = pull(LENGTH);
        mixer.stop(0);
        pull(1);
    }

    /// In blocks that do not divide the tone, so that loops turn in the middle of one.
    Samples pull(std::size_t count)
    {
        // The 9 lies outside full scale, so a sample that the mixer leaves unwritten makes a
        // comparison fail.
        Samples out(count, 9);
        for (std::size_t at = 0; at < count; at += 512)
            mixer.mix(std::span(out).subspan(at, std::min<std::size_t>(512, count - at)));
        return out;
    }

    const SoundAsset tone = risingTone(LENGTH);
    Mixer mixer;
    Samples whole;
};

TEST_F(Mixing, PassesJoinAtTheExactSample)
{
    ASSERT_NEAR(std::ranges::max(whole), 0.5, 0.1);
    // Starts are in ms, passes in samples, 44.1 to the ms: a start at 100 with a loop start at 30
    // gives passes from 4410, 1323 and 1323.
    const struct {
        Playback playback;
        std::vector<int> passStarts;
    } cases[] = {
        {{}, {0}},
        {{.start = 50}, {2205}},
        {{.start = 200}, {}},
        {{.loops = 1}, {0, 0}},
        {{.start = 100, .loops = 2, .loopStart = 30}, {4410, 1323, 1323}},
        {{.start = 200, .loops = Playback::FOREVER, .loopStart = 10}, {441, 441, 441, 441}},
    };
    for (const auto& c : cases) {
        Samples expected;
        for (const int start : c.passStarts)
            expected.insert(expected.end(), whole.begin() + start, whole.end());
        // Pads with silence or cuts to 26460 samples. Four endless passes from 441 make 33516, so
        // the last is cut.
        expected.resize(3 * LENGTH);
        mixer.play(1, tone, c.playback);
        EXPECT_TRUE(pull(expected.size()) == expected) << "case " << &c - cases;
    }
}

TEST_F(Mixing, VoicesAddUpAtTheirVolumesWithinFullScale)
{
    std::size_t at = 0;
    const auto nextIsToneTimes = [&](float gain) {
        return std::ranges::all_of(pull(1000), [&](float sample) {
            return std::abs(sample - std::clamp(whole[at++] * gain, -1.0f, 1.0f)) < 1e-5;
        });
    };
    mixer.play(1, tone, {.volume = 0.5});
    mixer.play(2, tone, {});
    EXPECT_TRUE(nextIsToneTimes(1.5));
    mixer.setVolume(1, 3);
    EXPECT_TRUE(nextIsToneTimes(4));
    mixer.setVolume(1, 0.5);
    mixer.stop(1);
    EXPECT_FALSE(nextIsToneTimes(1)) << "it dies away";
    // The failed comparison stopped at its first wrong sample and left `at` short of the 1000
    // samples pulled.
    at = 3000;
    mixer.setVolume(1, 1);
    EXPECT_TRUE(nextIsToneTimes(1));
}

TEST_F(Mixing, ADamagedSoundIsSilentEvenOnAnEndlessLoop)
{
    const SoundAsset damaged{"Damaged", LENGTH, {'O', 'g', 'g', 'S', 0, 2}};
    mixer.play(1, damaged, {.start = 10, .loops = Playback::FOREVER});
    EXPECT_THAT(pull(600), testing::Each(0));
}

}
}
