/*
 * Keeps a section's rows as unread words and turns them into notes each time the section is
 * played. `appendTo` reads the chords first, because the voices draw on them, then gives each
 * voice a reader of its own. The first row read sets the length that the others must match.
 */
#include "sounds/Section.h"

#include "sounds/VoiceReader.h"

#include <algorithm>

namespace drov::pack {
namespace {

/// Reads a line of chords from step `start` and gives the step at its end. The chords of a bar share it
/// evenly.
double readChords(Words words, double start, int barSteps, Harmony& harmony)
{
    while (!words.empty()) {
        const auto barLine = std::ranges::find(words, "|", &Word::text);
        const auto count = static_cast<std::size_t>(barLine - words.begin());
        if (count == 0)
            barLine->refuse("a bar has no chord");
        // Three chords in a bar of 16 steps start at 0, 5.33 and 10.67.
        for (std::size_t i = 0; i < count; ++i)
            harmony.emplace(start + static_cast<double>(i) * barSteps / count, Chord(words[i]));
        start += barSteps;
        // The last bar may go without its bar line.
        words = words.subspan(std::min(count + 1, words.size()));
    }
    return start;
}

}

Section Section::variation() const
{
    Section copy;
    // `ownRows` stays empty, which makes `add` drop a voice's inherited lines at its first new
    // one.
    copy.rows = rows;
    return copy;
}

void Section::add(Words line)
{
    Lines& lines = rows[line[0].text];
    if (ownRows.insert(line[0].text).second)
        lines.clear();
    lines.emplace_back(line.begin(), line.end());
}

void Section::appendTo(Score& score, const Band& band, int barSteps) const
{
    Harmony harmony;
    double steps = 0;
    std::string measuredBy;
    if (const auto chords = rows.find(CHORDS); chords != rows.end()) {
        for (const Words line : chords->second)
            steps = readChords(line.subspan(1), steps, barSteps, harmony);
        measuredBy = CHORDS;
    }

    for (const auto& [name, lines] : rows) {
        if (name == CHORDS)
            continue;
        VoiceReader voice(band, band.voices.at(name), harmony, barSteps);
        for (const Words line : lines)
            voice.readLine(line.subspan(1));

        if (measuredBy.empty()) {
            measuredBy = name;
            steps = voice.steps();
        }
        // Exact comparison works because the reader snaps to a whole bar at each line's end.
        if (voice.steps() != steps)
            lines.back()[0].refuse("the voice has " + spelled(voice.steps() / barSteps) + " bars, but \""
                                   + measuredBy + "\" has " + spelled(steps / barSteps));
        for (Note note : voice.notes()) {
            note.start += score.steps;
            score.notes.push_back(std::move(note));
        }
    }
    // Raised only now, since all voices start at the old end.
    score.steps += steps;
}

}
