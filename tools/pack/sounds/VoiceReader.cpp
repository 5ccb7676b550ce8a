/*
 * Turns the words of one voice into notes along a clock, `now`, counted in steps. `read` repeats a
 * word, `readOnce` sorts out bar lines, phrases, instruments and volumes, and `playTimed` handles
 * what takes time and moves the clock. Phrases go back through `read`, so they may hold whatever a
 * line may. Instrument and volume carry on from word to word, and a change made inside a phrase
 * outlasts it.
 */
#include "sounds/VoiceReader.h"

#include <cctype>
#include <cmath>

namespace drov::pack {
namespace {

constexpr int MAX_PHRASE_DEPTH = 8;
constexpr double STACCATO_GATE = 0.45;

/// Takes `mark` and what follows it off the end of `text`, and gives the number that followed.
double takeNumberAfter(char mark, const Word& word, std::string_view& text)
{
    const auto at = text.find(mark);
    if (at == text.npos)
        return 1;
    const double number = word.positiveNumber(text.substr(at + 1));
    text = text.substr(0, at);
    return number;
}

bool startsWithDigit(std::string_view text)
{
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front()));
}

}

VoiceReader::VoiceReader(const Band& band, const Instrument& instrument, const Harmony& harmony, int barSteps)
    : band(band), harmony(harmony), barSteps(barSteps), instrument(instrument)
{
}

void VoiceReader::readLine(Words words)
{
    for (const Word& word : words)
        read(word);
    // With a meter, each line has to end on a bar line. A written "|" at the end does no harm, as
    // the clock is there already.
    if (barSteps > 0 && !words.empty())
        closeBar(words.back());
}

void VoiceReader::read(const Word& word)
{
    std::string_view text = word.text;
    // The repeat comes off before the length: "c4:2*3" plays "c4:2" three times. A fraction counts
    // as one more, so 2.5 also plays three.
    const double times = takeNumberAfter('*', word, text);
    for (int i = 0; i < times; ++i)
        readOnce(word, text);
}

void VoiceReader::readOnce(const Word& word, std::string_view text)
{
    if (text == "|")
        closeBar(word);
    else if (text.starts_with('$'))
        playPhrase(word, text.substr(1));
    else if (text.starts_with('@'))
        takeUp(lookUp(band.instruments, word, text.substr(1), "instrument"));
    else if (text.starts_with('v') && startsWithDigit(text.substr(1)))
        volume = word.number(text.substr(1)) / 100;
    else
        playTimed(word, text);
}

void VoiceReader::closeBar(const Word& word)
{
    if (barSteps == 0)
        word.refuse("there are no bars without a meter");
    // Measured against the nearest bar line, so a note may span bars: with 16 steps a bar, 32 pass
    // and 18 do not. Snapping the clock keeps rounding errors from adding up.
    const double bars = std::round(now / barSteps);
    if (std::abs(now - bars * barSteps) > STEP_TOLERANCE)
        word.refuse("bar " + spelled(barStart / barSteps + 1) + " has " + spelled(now - barStart)
                    + " steps, but the meter has " + spelled(barSteps));
    barStart = now = bars * barSteps;
}

void VoiceReader::takeUp(Instrument next)
{
    // The echo is the room in which the voice plays, and stays.
    next.echoSteps = instrument.echoSteps;
    next.echoLevel = instrument.echoLevel;
    instrument = next;
}

void VoiceReader::playPhrase(const Word& word, std::string_view call)
{
    const auto sign = call.find_first_of("+-");
    // The sign is part of the number. Shifts add up: "$b-5" inside a phrase called with +12 plays
    // at +7.
    const double shift = sign == call.npos ? 0 : word.number(call.substr(sign));
    const auto& phrase = lookUp(band.phrases, word, call.substr(0, sign), "phrase");
    if (++phraseDepth > MAX_PHRASE_DEPTH)
        word.refuse("the phrase contains itself");

    transposition += shift;
    for (const Word& inner : phrase)
        read(inner);
    transposition -= shift;
    --phraseDepth;
}

void VoiceReader::playTimed(const Word& word, std::string_view text)
{
    const double length = takeNumberAfter(':', word, text);
    if (text == "-") {
        // Only a note that lasts until now can be held, so a hold cannot follow a rest.
        if (written.empty() || written.back().start + written.back().length < now - STEP_TOLERANCE)
            word.refuse("there is no note to hold");
        written.back().length += length;
    } else if (const auto drum = band.drums.find(text); drum != band.drums.end()) {
        strike(drum->second, length);
    } else if (text != ".") {
        playNote(word, text, length);
    }
    now += length;
}

void VoiceReader::strike(const std::vector<Band::DrumLayer>& drum, double length)
{
    // Each layer brings its own instrument; the voice's own lends only its gain.
    for (const auto& layer : drum)
        written.push_back({now, length, {layer.pitch}, 0, volume * instrument.gain, layer.instrument});
}

void VoiceReader::playNote(const Word& word, std::string_view name, double length)
{
    Note note{now, length, {}, 0, volume, instrument};
    if (name.ends_with('\'')) {
        name.remove_suffix(1);
        // Set in the note's copy, so the voice's next note has its usual gate.
        note.instrument.gate = STACCATO_GATE;
    }

    const auto ends = split(name, '>');
    if (ends.size() > 2)
        word.refuse("a slide has one start and one end");
    note.pitches = pitchesOf(word, ends.front());
    // "c4>g4" slides by 67 - 60 = 7. Without ">", both ends are the same part and the slide is 0.
    note.slide = pitchesOf(word, ends.back()).front() - note.pitches.front();
    written.push_back(std::move(note));
}

std::vector<Pitch> VoiceReader::pitchesOf(const Word& word, std::string_view name) const
{
    if (name == "X")
        return chordUnder(word).voicing(instrument.lowest);

    std::vector<Pitch> pitches;
    for (std::string_view part : split(name, '+')) {
        if (!startsWithDigit(part)) {
            // Only notes written by name follow a phrase's shift; degrees and "X" stay with the
            // chord.
            pitches.push_back(readPitch(word, part) + transposition);
            continue;
        }
        const bool octaveDown = part.ends_with(',');
        part.remove_suffix(octaveDown ? 1 : 0);
        const int degree = static_cast<int>(std::ceil(word.positiveNumber(part)));
        // Over C major with a lowest pitch of 48, "5" is 55 and "5," is 43.
        pitches.push_back(chordUnder(word).degree(degree, instrument.lowest) - (octaveDown ? 12 : 0));
    }
    return pitches;
}

const Chord& VoiceReader::chordUnder(const Word& word) const
{
    if (harmony.empty())
        word.refuse("there are no chords to take this note from");
    // The last chord to start by now. The tolerance covers a clock that falls just short of a
    // chord by rounding. The first chord starts at step 0, so there is always one before.
    return std::prev(harmony.upper_bound(now + STEP_TOLERANCE))->second;
}

}
