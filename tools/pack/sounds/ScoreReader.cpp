/*
 * Reads a score line by line into the state of one reader, then makes a single list of timed notes
 * from it. `readLine` picks a statement's method from a table and takes any other line as a row of
 * the current section. Layers add their notes at once, while sections wait for `arrange`, which
 * plays them in order when the whole text is known. `placeLoop` comes last, since it needs the
 * final length and step time.
 */
#include "sounds/ScoreReader.h"

#include "sounds/Section.h"
#include "sounds/VoiceReader.h"

#include <algorithm>
#include <cmath>

namespace drov::pack {
namespace {

constexpr double MINUTE = 60'000;     // ms
constexpr double LOOP_TOLERANCE = 2;  // ms that a tempo written to two decimals may be off by
constexpr int MAX_INCLUDE_DEPTH = 8;

class ScoreReader {
public:
    explicit ScoreReader(const FileSource& source) : source(source) {}

    Score read(const std::filesystem::path& path)
    {
        const SourceLocation top{path.string(), 1};
        score.loudnessLocation = top;
        readText(source(path), path);

        // With a meter, the notes come into being only here, so the test for an empty score has to
        // follow.
        if (score.inBars)
            arrange(top);
        if (score.notes.empty())
            throw SourceError(top, "the score has no notes");
        if (loop)
            placeLoop();
        // A member is not moved out by a plain return; the reader is spent after this.
        return std::move(score);
    }

private:
    struct Statement {
        std::string_view keyword;
        std::size_t fewestWords, mostWords;  ///< after the keyword
        void (ScoreReader::*read)(Words);
    };

    void readText(const std::string& text, const std::filesystem::path& path)
    {
        for (const auto& line : splitIntoLines(text, path.string()))
            readLine(line);
    }

    void readLine(Words line)
    {
        constexpr std::size_t ANY = SIZE_MAX;
        static constexpr Statement STATEMENTS[] = {
            {"include", 1, 1, &ScoreReader::readInclude},
            {"instrument", 2, ANY, &ScoreReader::readInstrument},
            {"voice", 2, ANY, &ScoreReader::readVoice},
            {"drum", 3, ANY, &ScoreReader::readDrum},
            {"phrase", 2, ANY, &ScoreReader::readPhrase},
            {"meter", 2, 2, &ScoreReader::readMeter},
            {"tempo", 1, 1, &ScoreReader::readTempo},
            {"swing", 1, 1, &ScoreReader::readSwing},
            {"loop", 1, 1, &ScoreReader::readLoop},
            {"end", 1, 1, &ScoreReader::readEnd},
            {"loudness", 1, 1, &ScoreReader::readLoudness},
            {"section", 1, 3, &ScoreReader::readSection},
            {"play", 1, ANY, &ScoreReader::readPlay},
            {"layer", 3, ANY, &ScoreReader::readLayer},
        };

        // A line must hold at least one word. Keywords are tried first, so a voice named like a
        // statement cannot have a row.
        const Word& first = line[0];
        const Words rest = line.subspan(1);
        const auto statement = std::ranges::find(STATEMENTS, first.text, &Statement::keyword);
        if (statement == std::end(STATEMENTS))
            readRow(line);
        else if (rest.size() < statement->fewestWords || rest.size() > statement->mostWords)
            first.refuse("the wrong number of words follows");
        else
            (this->*statement->read)(rest);
    }

    void readRow(Words line)
    {
        // The lookup is made only to refuse an unknown voice at its own line. `Section::appendTo`
        // counts on it when it fetches the voice.
        if (line[0].text != Section::CHORDS)
            lookUp(band.voices, line[0], line[0].text, "statement or voice");
        if (!section)
            line[0].refuse("notes belong in a section");
        section->add(line);
    }

    void readInclude(Words words)
    {
        const Word& name = words[0];
        // Relative to the directory of the including file: "../b" named in "music/a" gives "b".
        const auto path =
            (std::filesystem::path(name.where.file).parent_path() / name.text).lexically_normal();
        // Counts depth, not files, as the count goes down again after each include. A ring of
        // includes is stopped at the ninth level.
        if (++includeDepth > MAX_INCLUDE_DEPTH)
            name.refuse("the file includes itself");
        std::string text;
        // Only the fetch is guarded, so an error inside the included text keeps its own location.
        try {
            text = source(path);
        } catch (const std::exception&) {
            name.refuse("the file cannot be read");
        }
        readText(text, path);
        --includeDepth;
    }

    /// The instrument that the first word names, changed by the settings that follow.
    Instrument derive(Words words) const
    {
        // This is a copy: the settings leave the named instrument alone, and redefining that one
        // later does not reach what was derived from it.
        Instrument instrument = lookUp(band.instruments, words[0], words[0].text, "instrument");
        for (const Word& setting : words.subspan(1))
            instrument.set(setting);
        return instrument;
    }

    void readInstrument(Words words) { band.instruments[words[0].text] = derive(words.subspan(1)); }
    void readVoice(Words words) { band.voices[words[0].text] = derive(words.subspan(1)); }
    // The words are stored unread, so a mistake in a phrase comes to light only when a voice plays
    // it. A second definition replaces the first.
    void readPhrase(Words words) { band.phrases[words[0].text].assign(words.begin() + 1, words.end()); }
    void readTempo(Words words) { tempo = words[0].positiveNumber(words[0].text); }
    void readSwing(Words words) { swing = words[0].number(words[0].text); }
    // Kept as a word, because it can be judged only once the length is known and must then still
    // be blamed at its own place.
    void readLoop(Words words) { loop = words[0]; }
    void readEnd(Words words) { score.fadedBy = words[0].positiveNumber(words[0].text); }
    void readPlay(Words words) { order.assign(words.begin(), words.end()); }

    void readDrum(Words words)
    {
        // The drum's name and then pairs make an odd number of words.
        if (words.size() % 2 == 0)
            words.back().refuse("each instrument of a drum needs its pitch");
        std::vector<Band::DrumLayer> layers;
        for (std::size_t i = 1; i < words.size(); i += 2)
            layers.push_back({derive(words.subspan(i, 1)), readPitch(words[i + 1], words[i + 1].text)});
        band.drums[words[0].text] = std::move(layers);
    }

    void readMeter(Words words)
    {
        // "meter 3 4" gives 4 steps a beat and 12 a bar. Sections are laid out only in `arrange`,
        // so the last meter read holds for all of them.
        beatSteps = static_cast<int>(std::ceil(words[1].positiveNumber(words[1].text)));
        barSteps = static_cast<int>(std::ceil(words[0].positiveNumber(words[0].text))) * beatSteps;
        score.inBars = true;
    }

    void readLoudness(Words words)
    {
        score.loudness = words[0].number(words[0].text);
        score.loudnessLocation = words[0].where;
    }

    void readSection(Words words)
    {
        if (!score.inBars)
            words[0].refuse("a section needs a meter");
        if (sections.contains(words[0].text))
            words[0].refuse("there is such a section already");

        Section fresh;
        if (words.size() > 1) {
            if (words.size() != 3 || words[1].text != "from")
                words[1].refuse("a variation reads: section NAME from OTHER");
            // The copy is taken before the new name is entered, so a section cannot be a variation
            // of itself.
            fresh = lookUp(sections, words[2], words[2].text, "section").variation();
        }
        section = &(sections[words[0].text] = std::move(fresh));
    }

    void readLayer(Words words)
    {
        const auto equals = std::ranges::find(words.subspan(1), "=", &Word::text);
        if (equals == words.end())
            words[0].refuse("a layer reads: layer INSTRUMENT SETTINGS = NOTES");

        const Harmony none;
        // Without chords and bars, the reader refuses chord degrees, "X" and bar lines in a layer.
        VoiceReader layer(band, derive({words.begin(), equals}), none, 0);
        layer.readLine({equals + 1, words.end()});
        score.notes.insert(score.notes.end(), layer.notes().begin(), layer.notes().end());
        // Layers all start at step 0 and sound together, so the longest sets the length.
        score.steps = std::max(score.steps, layer.steps());
    }

    void arrange(const SourceLocation& top)
    {
        if (tempo == 0 || !score.notes.empty())
            throw SourceError(top, "a score with a meter needs a tempo, and sections in place of layers");
        // Tempo 120 with 4 steps a beat gives 60,000 / 120 / 4 = 125 ms.
        score.stepTime = MINUTE / tempo / beatSteps;
        for (const Word& name : order)
            lookUp(sections, name, name.text, "section").appendTo(score, band, barSteps);

        for (Note& note : score.notes) {
            // The end is worked out before the start is overwritten. Both go through the same
            // curve, so notes that met still meet: with a swing of 0.3, step 1 moves to 1.3 and
            // step 2 stays.
            const double end = swung(note.start + note.length);
            note.start = swung(note.start);
            note.length = end - note.start;
        }
    }

    /// Of each pair of steps, the first grows by `swing` and the second shrinks.
    double swung(double step) const { return step + swing * (1 - std::abs(std::fmod(step, 2) - 1)); }

    void placeLoop()
    {
        const double time = loop->number(loop->text);
        if (time < 0 || time >= score.steps * score.stepTime - LOOP_TOLERANCE)
            loop->refuse("the loop point lies outside the score");
        // Right as it stands for an effect, whose steps last 1 ms, and for a loop to the very
        // start.
        score.loopStep = time;
        if (!score.inBars || time == 0)
            return;

        const double barTime = barSteps * score.stepTime;
        // A time under half a bar would round to 0 bars, and the step time is later divided by
        // this.
        const double bars = std::max(1.0, std::round(time / barTime));
        if (std::abs(bars * barTime - time) > LOOP_TOLERANCE)
            loop->refuse("the loop point is not on a bar line; the nearest is at " + spelled(bars * barTime)
                         + " ms, and tempo " + spelled(tempo * bars * barTime / time) + " would meet it");

        // The game jumps to the written time, so the tempo gives way by its last rounding error.
        score.loopStep = bars * barSteps;
        // At tempo 140 with 16 steps a bar, two bars last 3428.57 ms. If 3429 is written, the step
        // grows from 107.143 to 107.156 ms.
        score.stepTime = time / *score.loopStep;
    }

    const FileSource& source;
    Score score;
    Band band;
    Band::Named<Section> sections;
    // Points into `sections`, whose elements must therefore stay in place while others are added.
    Section* section = nullptr;  ///< the one being written
    std::vector<Word> order;
    std::optional<Word> loop;
    double tempo = 0;  ///< beats a minute
    double swing = 0;
    int beatSteps = 0, barSteps = 0;
    int includeDepth = 0;
};

}

Score readScore(const std::filesystem::path& path, const FileSource& source)
{
    return ScoreReader(source).read(path);
}

}
