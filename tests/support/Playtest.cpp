/*
 * Lets a test play the real game in a level drawn as text. The drawing becomes a grid of tiles,
 * the grid becomes level XML, and that goes into a copy of the game's assets, with which the
 * harness is built before the level is started. From then on the methods send keys and let frames
 * pass, and they read Level::levelInstance to tell whether a level is running.
 */
#include "support/Playtest.h"

#include "assets/PackReader.h"
#include "level/LevelData.h"

namespace drov {
namespace {

// Drawn rows end at index 13 and gridOf adds the last one, so an area may have from 1 to 14 rows.
constexpr std::size_t ROWS = 15;
constexpr std::size_t MIN_COLUMNS = 16;

const std::map<char, Tile> LEGEND{
    {' ', {}},
    {'P', {.object = "playerStart"}},
    {'#', {"groundBrown"}},
    {'B', {"brickBrown"}},
    {'?', {"itemBlockBrown"}},
    {'M', {"itemBlockBrown", "mushroomRed"}},
    {'S', {"itemBlockBrown", "star"}},
    {'o', {.object = "coinBrown"}},
    {'t', {.object = "enemyTrudgelBrown"}},
    {'J', {"springBrown"}},
    {'H', {.object = "halfwayPoint"}},
    {'F', {"blockBrown"}},
    {'E', {.object = "levelExit"}},
};

using Grid = std::vector<std::vector<Tile>>;

Grid gridOf(const TestArea& area)
{
    const std::size_t columns =
        std::max(MIN_COLUMNS, std::ranges::max(area.rows, {}, &std::string::size).size());
    // Blank rows fill up the top: 3 drawn rows get 11 above them and land on rows 11 to 13.
    std::vector<std::string> rows(ROWS - 1 - area.rows.size());
    rows.insert(rows.end(), area.rows.begin(), area.rows.end());
    rows.back().resize(columns, rows.back().back());
    rows.push_back(rows.back());
    // Only ground goes on into the bottom row; whatever else stands in the row above is not
    // repeated there.
    std::ranges::replace_if(
        rows.back(), [](char c) { return c != '#'; }, ' ');

    Grid grid(ROWS, std::vector<Tile>(columns));
    for (std::size_t row = 0; row < ROWS; ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const char c = rows[row][column];
            // The area's own legend is asked first, so it can also redefine a built-in character.
            // One that is in neither makes at() throw.
            grid[row][column] = area.legend.contains(c) ? area.legend.at(c) : LEGEND.at(c);
            if (c != 'F' || area.legend.contains(c))
                continue;
            // A pole on row 12 puts the flag on row 2 and the mast on rows 3 to 11. Those rows are
            // already filled in, so nothing overwrites the terrain set here.
            grid[2][column].terrain = "flag";
            for (std::size_t mast = 3; mast < row; ++mast)
                grid[mast][column].terrain = "flagPole";
        }
    }
    return grid;
}

std::string textOf(const Grid& grid, std::string Tile::*layer)
{
    std::string text;
    for (const auto& row : grid) {
        // The bracket stands between rows, not after the last: two rows of two tiles read
        // "0,0],0,star".
        text += text.empty() ? "" : "],";
        for (const Tile& tile : row)
            text += (&tile == row.data() ? "" : ",") + tile.*layer;
    }
    return "<![CDATA[" + text + "]]>";
}

std::string xmlOf(const TestLevel& level)
{
    std::string xml = concat("<L ID='", level.id, "' HW_AREA='", level.hwArea, "' TIME='",
                             std::to_string(level.time), "'>");
    char letter = 'a';
    for (const TestArea& area : level.areas) {
        const Grid grid = gridOf(area);
        xml += concat("<A ID='", letter++, "'><MAP>", textOf(grid, &Tile::terrain), "</MAP><PICKUPS>",
                      textOf(grid, &Tile::object), "</PICKUPS><BACKGROUND>",
                      area.music == "water" ? "water" : "day", "</BACKGROUND><MUSIC>", area.music,
                      "</MUSIC></A>");
    }
    return xml + "</L>";
}

/// The test level goes in front of the game's own, where it is found first.
AssetLibrary assetsWith(const TestLevel& level)
{
    AssetLibrary assets = gameAssets();
    std::string xml = assets.text(LevelData::ASSET_NAME);
    // Skips an XML declaration, if there is one, to find the root element; the level then goes in
    // right behind the root's opening tag.
    const std::size_t root = xml.find('<', xml.starts_with("<?") ? 1 : 0);
    xml.insert(xml.find('>', root) + 1, xmlOf(level));
    assets.add(TextAsset{std::string(LevelData::ASSET_NAME), std::move(xml)});
    return assets;
}

}

const AssetLibrary& gameAssets()
{
    static const AssetLibrary assets = loadPack(DROVANTA_PACK);
    return assets;
}

Playtest::Playtest(const TestLevel& level, std::string_view character, int power) : Harness(assetsWith(level))
{
    start(level.id, character, power);
}

Playtest::Playtest(const TestArea& area, std::string_view character, int power)
    : Playtest(TestLevel{.areas = {area}}, character, power)
{
}

Playtest::Playtest(std::initializer_list<std::string> rows, std::string_view character, int power)
    : Playtest(TestArea{.rows = rows}, character, power)
{
}

void Playtest::hold(Key key, double ms)
{
    press(key);
    wait(ms);
    release(key);
}

bool Playtest::waitUntil(const std::function<bool()>& condition, double ms)
{
    // The condition is tested before each frame and once more at the end, so one that already
    // holds costs no time, and one that comes true in the last frame still counts.
    for (; ms > 0 && !condition(); ms -= FRAME)
        wait(FRAME);
    return condition();
}

bool Playtest::passScreens(double ms)
{
    // The new-version notice suggests "okay", which only makes the scripted host take a note.
    const auto pressOn = [] {
        if (!Level::levelInstance)
            runtime().keyDown(static_cast<int>(Key::Enter));
        return Level::levelInstance != nullptr;
    };
    // The old level has to go first, or pressOn would see it and report success at once. Each of
    // the two waits may take the full time.
    return waitUntil([] { return !Level::levelInstance; }, ms) && waitUntil(pressOn, ms);
}

Level& Playtest::level()
{
    if (!Level::levelInstance)
        throw std::logic_error("no level is running");
    return *Level::levelInstance;
}

void Playtest::place(double x, double y)
{
    level().placePlayer({x, y});
}

}
