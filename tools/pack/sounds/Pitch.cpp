/*
 * Turns note names and chord symbols into pitches, and pitches into frequencies. `takeNoteName`
 * serves both notations, small letters for notes and capitals for chords, and leaves the octave or
 * the kind of chord to its caller. A `Chord` keeps a root and intervals, from which `degree` and
 * `voicing` build upwards from a lowest pitch.
 */
#include "sounds/Pitch.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace drov::pack {
namespace {

constexpr int OCTAVE = 12;  // semitones
constexpr Pitch CONCERT_A = 69;
constexpr double CONCERT_A_HZ = 440;

// Each kind needs at least three intervals, since `degree` reads the second and third unchecked.
const std::map<std::string_view, std::vector<int>> CHORD_KINDS = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},       {"dim", {0, 3, 6}},    {"sus", {0, 5, 7}},
    {"sus2", {0, 2, 7}},     {"7", {0, 4, 7, 10}},   {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    {"m7b5", {0, 3, 6, 10}}, {"dim7", {0, 3, 6, 9}}, {"aug", {0, 4, 8}}};

/// Takes a letter and its sharp or flat off the front of `name`, and gives the semitones above C.
int takeNoteName(const Word& word, std::string_view& name, std::string_view letters)
{
    constexpr int WHITE_KEYS[] = {0, 2, 4, 5, 7, 9, 11};
    const auto letter = name.empty() ? letters.npos : letters.find(name.front());
    if (letter == letters.npos)
        word.refuse("a note name was expected");
    name.remove_prefix(1);

    const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
    if (accidental != 0)
        name.remove_prefix(1);
    return WHITE_KEYS[letter] + accidental;
}

Pitch firstFrom(Pitch lowest, int semitonesAboveC)
{
    // The lowest pitch of that name not below `lowest`: for C from 55, 12 * ceil(55 / 12) = 60.
    return semitonesAboveC + OCTAVE * std::ceil((lowest - semitonesAboveC) / OCTAVE);
}

}

Pitch readPitch(const Word& word, std::string_view name)
{
    const int semitones = takeNoteName(word, name, "cdefgab");
    if (name.size() != 1 || name[0] < '0' || name[0] > '8')
        word.refuse("a note ends in its octave, 0 to 8");
    // "bb2" gives 11 - 1 + 12 * 3 = 46.
    return semitones + OCTAVE * (name[0] - '0' + 1);
}

double frequencyOf(Pitch pitch)
{
    return CONCERT_A_HZ * std::exp2((pitch - CONCERT_A) / OCTAVE);
}

Chord::Chord(const Word& symbol)
{
    std::string_view name = symbol.text;
    root = takeNoteName(symbol, name, "CDEFGAB");
    const auto kind = CHORD_KINDS.find(name);
    if (kind == CHORD_KINDS.end())
        symbol.refuse("no such kind of chord");
    intervals = kind->second;
}

Pitch Chord::degree(int number, Pitch lowest) const
{
    // The chord decides its third, fifth and seventh; the degrees between are those of the mixolydian scale.
    const int scale[] = {0, 2, intervals[1], 5, intervals[2], 9, intervals.size() > 3 ? intervals[3] : 10};
    // `number` counts from 1. In a major chord, 10 is the third an octave up, 12 + 4 above the
    // root.
    const int octaves = (number - 1) / 7;
    return firstFrom(lowest, root) + scale[(number - 1) % 7] + OCTAVE * octaves;
}

std::vector<Pitch> Chord::voicing(Pitch lowest) const
{
    std::vector<Pitch> pitches;
    pitches.reserve(intervals.size());
    // Each note finds its own octave, so C major from 64 comes out as 72, 64, 67 and needs
    // sorting.
    for (const int interval : intervals)
        pitches.push_back(firstFrom(lowest, root + interval));
    std::ranges::sort(pitches);
    return pitches;
}

}
