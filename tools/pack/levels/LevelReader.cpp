/*
 * Builds a level from source lines, one line at a time. A line that starts with the border is kept
 * as a row of the current stretch; another line first closes that stretch, then sets the time,
 * opens an area or defines a character. Closing a stretch turns its rows into new columns at the
 * right end of the last area, so stretches join from left to right. finish closes the last one and
 * makes the checks that need the whole level.
 */
#include "levels/LevelReader.h"

#include "levels/SourceLines.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

namespace drov::pack::levels {

namespace {

constexpr char MAP_BORDER = '|';
constexpr int SCREEN_COLUMNS = 16;

class LevelReader {
public:
    LevelReader(const std::string& file, const Legend& shared) : levelLegend(shared)
    {
        level.id = std::filesystem::path(file).stem().string();
        level.where = {file, 1};
        if (!std::regex_match(level.id, std::regex("[1-8]-[1-4]")))
            throw SourceError(level.where, "the file must be named after its level, 1-1 to 8-4");
    }

    void read(const SourceLine& line)
    {
        if (line.text[0] == MAP_BORDER)
            return readRow(line);

        // The rows are translated before the line takes effect, so a definition below a map
        // changes only the maps after it, and a new area cannot take over the rows of the one
        // before.
        endStretch();
        const auto words = line.words();
        if (words[0] == "idea")
            hasIdea = words.size() > 1;
        else if (words[0] == "time")
            readTime(words, line.where);
        else if (words[0] == "area")
            beginArea(words, line.where);
        else if (words[0] != "--"
                 && !(level.areas.empty() ? levelLegend : areaLegend).define(words, line.where))
            throw SourceError(line.where, "unknown statement '" + words[0] + "'");
    }

    Level finish()
    {
        endStretch();
        // A time of 0 means that none was given, since readTime refuses it.
        if (!hasIdea || level.time == 0 || !level.area("a"))
            throw SourceError(level.where, "a level needs an idea, a time and an area a");
        for (const Area& area : level.areas)
            if (area.width() < SCREEN_COLUMNS)
                throw SourceError(area.where, "the area is narrower than the screen's 16 columns");
        return std::move(level);
    }

private:
    void readTime(const std::vector<std::string>& words, const SourceLocation& where)
    {
        // Three digits at most also keep std::stoi from overflowing.
        if (words.size() != 2 || !std::regex_match(words[1], std::regex("[1-9][0-9]{0,2}")))
            throw SourceError(where, "the time is a number from 1 to 999");
        level.time = std::stoi(words[1]);
    }

    void beginArea(const std::vector<std::string>& words, const SourceLocation& where)
    {
        static const std::set<std::string> MUSIC{"overWorld", "underGround", "water",
                                                 "dungeon",   "bonus",       "intro"};
        if (words.size() != 4 || !std::regex_match(words[1], std::regex("[a-z]")))
            throw SourceError(where, "expected: area LETTER THEME MUSIC");
        if (level.area(words[1]))
            throw SourceError(where, "there is already an area " + words[1]);
        const auto theme = Theme::named(words[2]);
        if (!theme)
            throw SourceError(where, "unknown theme '" + words[2] + "'");
        if (!MUSIC.contains(words[3]))
            throw SourceError(where, "unknown music '" + words[3] + "'");

        level.areas.push_back({words[1], *theme, words[3], where});
        // Each area starts from a fresh copy of the level's legend, so its own definitions end
        // with it.
        areaLegend = levelLegend;
    }

    void readRow(SourceLine row)
    {
        if (level.areas.empty())
            throw SourceError(row.where, "a map belongs in an area");
        if (stretch.size() == AREA_ROWS)
            throw SourceError(row.where, "a stretch has at most 15 rows");
        row.text.erase(0, 1);
        if (row.text.ends_with(MAP_BORDER))
            row.text.pop_back();
        stretch.push_back(std::move(row));
    }

    void endStretch()
    {
        if (stretch.empty())
            return;

        // There is an area here, because readRow refuses rows before the first one.
        Area& area = level.areas.back();
        const int left = area.width();
        // The bottom row sets the width; shorter rows leave blank cells at their right end.
        const std::size_t width = stretch.back().text.size();
        area.columns.resize(left + width);

        // Rows are aligned to the bottom: a stretch of 3 rows fills rows 12 to 14 and leaves 0 to
        // 11 blank.
        int row = AREA_ROWS - static_cast<int>(stretch.size());
        for (const auto& [text, where] : stretch) {
            // Otherwise one character too many would open a pit at the stretch's end.
            if (text.size() > width)
                throw SourceError(where, "the row is longer than the bottom row of its stretch");
            Spot spot{left, row++};
            for (const char symbol : text) {
                area[spot] = areaLegend.cell(symbol, area.theme, where);
                ++spot.column;
            }
        }
        stretch.clear();
    }

    Level level;
    bool hasIdea = false;
    Legend levelLegend;
    Legend areaLegend;
    std::vector<SourceLine> stretch;
};

}

Level readLevel(std::string_view source, const std::string& file, const Legend& legend)
{
    LevelReader reader(file, legend);
    for (const SourceLine& line : sourceLines(source, file))
        reader.read(line);
    return reader.finish();
}

}
