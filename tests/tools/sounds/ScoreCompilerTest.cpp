/*
 * Takes scores written as text through reading, mixing and encoding, and checks each stage by what
 * it gives. Notes are compared as short strings, sounds by their length, their peaks and the
 * strength of single frequencies, and the encoded file only against a second run. Faulty scores
 * must be refused with file, line and reason. Most texts begin with TWO_FOUR, whose three lines
 * count in the expected line numbers.
 */
#include "sounds/Mixdown.h"
#include "sounds/ScoreReader.h"
#include "sounds/VorbisEncoder.h"

#include <gmock/gmock.h>

#include <complex>
#include <numbers>

namespace drov::pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr double RATE = 44100;

/// Three lines long. A bar has four steps and lasts a second.
const std::string TWO_FOUR = "meter 2 2\ntempo 120\nvoice lead pulse\n";

// Stands in for the disk: tune.score is the text itself and base.score the one it may include. Any
// other path throws, which a score must report as an include that cannot be read.
Score read(const std::string& text, const std::string& included = {})
{
    return readScore("tune.score", [&](const std::filesystem::path& path) {
        if (path != "tune.score" && path != "base.score")
            throw std::runtime_error("no such file");
        return path == "tune.score" ? text : included;
    });
}

/// Each note as "start+length:pitches".
std::vector<std::string> notesOf(const Score& score)
{
    std::vector<std::string> notes;
    for (const Note& note : score.notes) {
        std::string text = spelled(note.start) + '+' + spelled(note.length);
        for (const Pitch pitch : note.pitches)
            text += ':' + spelled(pitch);
        notes.push_back(text);
    }
    return notes;
}

/// The amplitude of one frequency between two times in ms.
double strengthOf(const Samples& samples, double frequency, double from, double to)
{
    // Correlates the samples with a rotating unit vector of the wanted frequency. The window falls
    // to 0 at both ends, which keeps other frequencies from leaking in, and averages 1, so a sine
    // of amplitude A sums to about A * count / 2. Doubling and dividing by count gives A back.
    const std::size_t first = samplesIn(from), count = samplesIn(to) - first;
    std::complex<double> sum;
    for (std::size_t i = 0; i < count; ++i) {
        const double window = 1 - std::cos(2 * std::numbers::pi * i / count);
        sum += samples.at(first + i) * window * std::polar(1.0, 2 * std::numbers::pi * frequency * i / RATE);
    }
    return 2 * std::abs(sum) / count;
}

TEST(Score, WritesOutItsShorthand)
{
    // Pitches are semitones with c4 = 60. A "-" holds the note before it, even over a bar line, so
    // f#4:2 and -:2 make one note of 4 steps, and 2/3*3 makes three notes of 2/3 step. Numbers are
    // degrees of the chord sounding at that step: 3 is 60 over Am but 57 over F, two steps later.
    // A swing of .5 moves the second step from 1 to 1.5 and leaves step 2 in place.
    const struct {
        const char* text;
        std::vector<std::string> notes;
    } cases[] = {
        {"section A\nlead c4 . f#4:2 | -:2 bb3:2/3*3",
         {"0+1:60", "2+4:66", "6+0.666667:58", "6.66667+0.666667:58", "7.33333+0.666667:58"}},
        {"phrase up c4 e4\nphrase both $up $up+5\nsection A\nlead $both-12",
         {"0+1:48", "1+1:52", "2+1:53", "3+1:57"}},
        {"section A\nchords Am F | G7\nlead 1 3 3 8 | 7:2 X:2",
         {"0+1:57", "1+1:60", "2+1:57", "3+1:65", "4+2:65", "6+2:50:53:55:59"}},
        {"swing .5\nsection A\nlead c4 d4 e4:2", {"0+1.5:60", "1.5+0.5:62", "2+2:64"}},
        {"drum s sine g3 noise c7\nsection A\nlead . s:3", {"1+3:55", "1+3:96"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(notesOf(read(TWO_FOUR + c.text + "\nplay A")), c.notes) << c.text;
}

TEST(Score, AVariationKeepsTheVoicesThatItDoesNotWriteAgain)
{
    const Score score = read(TWO_FOUR + R"(voice bass triangle
        section A
        chords C
        lead c5:4
        bass 1:4
        section B from A
        chords G
        lead d5:4
        play B A)");
    // B takes over the bass as it is written, not as it sounds: degree 1 is 55 over B's G and 48
    // over A's C. B is played first, so A starts at step 4.
    EXPECT_THAT(notesOf(score), ElementsAre("0+4:55", "0+4:74", "4+4:48", "4+4:72"));
}

TEST(Score, AHurriedTrackIsItsBaseAtAnotherTempo)
{
    const std::string base = TWO_FOUR + "loop 0\nsection A\nlead c4:2 g4:2\nplay A A";
    // Two bars of one second are 88200 samples at 44100 a second. At tempo 160 a bar lasts 0.75 s,
    // which gives 66150; the tempo after the include replaces the one in the base.
    EXPECT_EQ(mixDown(read(base)).size(), 88200u);
    EXPECT_EQ(mixDown(read("include base.score\ntempo 160", base)).size(), 66150u);
}

TEST(Score, IsRefusedWithFileLineAndReason)
{
    // A bar lasts 1000 ms here, so a loop at 1200 is off the bar line; a tempo of 120 * 1000 /
    // 1200 = 100 would put one there. A loop at 2000 is the very end of the two bars and has
    // nothing left to repeat.
    const struct {
        std::string text;
        int line;
        const char* reason;
    } cases[] = {
        {TWO_FOUR + "voice low triangle\nsection A\nlead c4:8\nlow c3:4\nplay A", 7,
         "has 1 bars, but \"lead\" has 2"},
        {TWO_FOUR + "section A\nchords C | G\nlead c4:4\nplay A", 6, "has 1 bars, but \"chords\" has 2"},
        {TWO_FOUR + "section A\nlead c4:4 | c4:3 | c4:5\nplay A", 5, "bar 2 has 3 steps"},
        {TWO_FOUR + "section A\nlead c4:3\nlead c4\nplay A", 5, "bar 1 has 3 steps"},
        {TWO_FOUR + "loop 1200\nsection A\nlead c4:8\nplay A", 4,
         "not on a bar line; the nearest is at 1000 ms, and tempo 100"},
        {TWO_FOUR + "loop 2000\nsection A\nlead c4:8\nplay A", 4, "outside the score"},
        {TWO_FOUR + "section A\nlead 1:4\nplay A", 5, "no chords"},
        {TWO_FOUR + "section A\nchords Cx\nplay A", 5, "no such kind of chord"},
        {TWO_FOUR + "section A\nlead c4 . -:2\nplay A", 5, "no note to hold"},
        {TWO_FOUR + "section A\nleed c4:4\nplay A", 5, "no such statement or voice"},
        {TWO_FOUR + "section A\nlead c4:4\nplay A B", 6, "no such section"},
        {"phrase a c4 $a\nlayer sine = $a", 1, "contains itself"},
        {"include tune.score", 1, "includes itself"},
        {"\ninclude lost.inc", 2, "cannot be read"},
        {"layer sine = c:100", 1, "octave"},
        {"layer sine = c4:0", 1, "above 0"},
        {"layer sine env=1,2 = c4:100", 1, "takes 4 numbers"},
        {"layer sine echo=10,1 = c4:100", 1, "must die away"},
        {"layer sine gain=0 = c4:100", 1, "silent"},
        {"layer sine = a5:100\nloudness -2", 2, "would clip"},
    };
    for (const auto& c : cases) {
        // Reading and mixing stand in one expression, so a score may be refused at either stage.
        EXPECT_THAT([&] { mixDown(read(c.text)); },
                    testing::ThrowsMessage<SourceError>(AllOf(
                        StartsWith("tune.score:" + std::to_string(c.line) + ": "), HasSubstr(c.reason))))
            << c.text;
    }
}

TEST(Synthesiser, PlaysTheWrittenPitchesAtTheWrittenLoudness)
{
    // The notes start at 0, 200 and 300 ms, and the times measured below keep clear of these
    // edges. A loudness of -20 dB is an effective value of 0.1, which for a sine means an
    // amplitude of 0.1 times the root of 2. The rest must be exactly 0 from 20 ms after its start.
    const Samples sound = mixDown(read("loudness -20\nlayer sine = a5:200 .:100 a4+a6:200"));
    EXPECT_NEAR(strengthOf(sound, 880, 20, 180), 0.1 * std::numbers::sqrt2, 0.005);
    EXPECT_EQ(peakOf(std::span(sound).subspan(samplesIn(220), samplesIn(70))), 0);
    EXPECT_GT(strengthOf(sound, 440, 302, 330), 0.1);
    EXPECT_GT(strengthOf(sound, 1760, 336, 364), 0.1);
}

TEST(Synthesiser, HighOvertonesDoNotFoldBackAsFalseNotes)
{
    // The 23rd overtone of 1760 Hz would come back at 3620 Hz, 27 dB below the note.
    const Samples sound = mixDown(read("layer pulse = a6:500"));
    // A thousandth is 60 dB below the note, far less than the overtone would leave if it folded
    // back.
    EXPECT_LT(strengthOf(sound, RATE - 23 * 1760, 50, 450), strengthOf(sound, 1760, 50, 450) / 1000);
}

TEST(Mixdown, ALoopCarriesItsLastNoteOverTheSeamAndTheIntroductionJoinsIt)
{
    // The tempo is a little off, as one written to two decimals is.
    const Samples sound = mixDown(read(R"(meter 2 2
        tempo 120.1
        loop 1000
        voice lead sine env=5,0,1,400
        section A
        lead a4:4 | .:3 e4
        play A)"));
    // Two bars at tempo 120.1 last about 1998.3 ms, some 73 samples short of 88200. The sound must
    // still have bars of exactly the 1000 ms that the loop names.
    ASSERT_EQ(sound.size(), 88200u);

    const std::size_t loopPoint = 44100;
    // A sine of 440 Hz changes by at most 2 * pi * 440 / 44100, about 0.063 of its amplitude, from
    // one sample to the next. A larger step would be heard as a click.
    const double smallStep = 0.07 * peakOf(sound);  // what a 440 Hz wave moves by anyway
    // 329.6 Hz is e4, the last note of the loop. Its 400 ms of release must sound on after the
    // loop point, where the repeat begins.
    EXPECT_GT(strengthOf(sound, 329.6, 1000, 1100), peakOf(sound) / 2);
    EXPECT_NEAR(sound.back(), sound[loopPoint], smallStep);
    // The tail of e4 is already there at the loop point on the first pass, before e4 has been
    // played, so the introduction has to run into it without a jump.
    for (std::size_t i = loopPoint - 1000; i <= loopPoint; ++i)
        ASSERT_NEAR(sound[i - 1], sound[i], smallStep) << i;
}

TEST(Mixdown, TheSameScoreGivesTheSameBytes)
{
    // Noise and chorus are included because neither may vary from one run to the next, and the
    // encoder must add nothing of its own that does.
    const std::string text = "layer noise env=1,200,0,0 = c6:200\nlayer pulse chorus=.2 = c4>c5:200";
    EXPECT_EQ(encodeVorbis(mixDown(read(text))), encodeVorbis(mixDown(read(text))));
}

}
}
