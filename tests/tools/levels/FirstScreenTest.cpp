#include "levels/CellText.h"
#include "levels/LevelCompiler.h"

#include "common/Files.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <set>

namespace drov::pack::levels {
namespace {

namespace fs = std::filesystem;

// What the player meets in the first steps: two windows' width, 32 tiles of 32 px.
constexpr int FIRST_SCREEN_COLUMNS = 32;

// A level's first screen should be its own, so one row of blocks may open a few levels, but no more.
constexpr std::size_t MOST_OPENINGS_PER_ROW = 3;

const Legend& legend()
{
    static const Legend legend = Legend::read(readFile(DROVANTA_LEGEND), "legend.txt");
    return legend;
}

bool isBlock(const Cell& cell)
{
    const std::string_view clip = terrainClip(cell.terrain);
    return clip == "Brick" || clip == "ItemBlock";
}

/// How the block looks and what it holds, whatever the theme's colour.
std::string blockText(const Cell& cell)
{
    std::string text(terrainClip(cell.terrain));
    if (contains(cell.terrain, "Invisible"))
        text += " hidden";
    if (cell.object != BLANK_CELL)
        text += " with " + keyOf(cell.object);
    return text;
}

/// Area a, or where its pipe leads when it is only a walk into the level.
const Area& firstPlayedArea(const Level& level)
{
    const Area& start = *level.area("a");
    if (start.find("gameStateWatch").empty())
        return start;
    for (const Spot spot : start.find("pipeTransporter"))
        if (const Area* next = level.area(valueOf(start[spot].object, "pTransDest")))
            return *next;
    return start;
}

/// Every row of two or more blocks side by side on the first screen, as the text of its blocks.
/// A lone block is not an arrangement: every level may have one.
std::set<std::string> firstScreenRows(const Level& level)
{
    const Area& area = firstPlayedArea(level);
    const int columns = std::min(area.width(), FIRST_SCREEN_COLUMNS);
    std::set<std::string> rows;
    for (int row = 0; row < AREA_ROWS; ++row)
        for (int column = 0; column < columns;) {
            std::vector<std::string> blocks;
            for (; column < columns && isBlock(area[{column, row}]); ++column)
                blocks.push_back(blockText(area[{column, row}]));
            if (blocks.size() > 1)
                rows.insert(testing::PrintToString(blocks));
            column += blocks.empty() ? 1 : 0;
        }
    return rows;
}

Level compiled(const std::string& source, const std::string& file)
{
    return compileLevel(source, file, legend(), Art{});
}

TEST(FirstScreen, ReadsTheRowsOfBlocksThatThePlayerSeesFirst)
{
    const std::string stretch = "|  ?!?  B  BB  :;    ?$?        ?!?\n"
                                "|P                                 \n"
                                "|##################################\n";
    const std::string cave = "idea Caves.\ntime 300\narea a caveFen bonus\n" + stretch;
    const std::string land = "idea Land.\ntime 300\narea a orchard overWorld\n" + stretch;
    const std::string threeBlocks = R"({ "ItemBlock", "ItemBlock with mushroomRed", "ItemBlock" })";
    const auto rows = firstScreenRows(compiled(cave, "1-2.level"));

    // The lone brick, and the row that the edge of the screen cuts to one block, are not counted.
    EXPECT_THAT(rows, testing::UnorderedElementsAre(
                          threeBlocks, R"({ "Brick", "Brick" })",
                          R"({ "ItemBlock hidden", "ItemBlock hidden with mushroomGreenNight" })",
                          R"({ "ItemBlock", "Brick with coinBlue", "ItemBlock" })"));
    EXPECT_EQ(firstScreenRows(compiled(land, "1-1.level")).count(threeBlocks), 1)
        << "The same row in another colour is the same row";

    const std::string walkIn =
        "idea A walk in.\ntime 300\narea a orchard intro\n'1' right b 0\n'2' walkIn\n"
        "|2  BB\n|\n|\n|            <<[]\n|P          1<<[]\n|################\n|################\n"
        "area b caveFen bonus\n"
        + stretch;
    EXPECT_EQ(firstScreenRows(compiled(walkIn, "1-2.level")), rows) << "A walk-in is not the first screen";
}

TEST(FirstScreen, NoRowOfBlocksOpensMoreThanThreeLevels)
{
    std::map<std::string, std::vector<std::string>> openings;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(DROVANTA_LEGEND).parent_path()))
        if (entry.path().extension() == ".level")
            files.push_back(entry.path());
    std::ranges::sort(files);
    ASSERT_FALSE(files.empty());

    for (const fs::path& file : files) {
        const Level level = compiled(readFile(file), file.filename().string());
        for (const std::string& row : firstScreenRows(level))
            openings[row].push_back(level.id);
    }
    for (const auto& [row, levels] : openings)
        EXPECT_LE(levels.size(), MOST_OPENINGS_PER_ROW) << row << " opens " << testing::PrintToString(levels);
}

}
}
