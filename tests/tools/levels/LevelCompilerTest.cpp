/*
 * Compiles small levels written as text and checks the areas, the XML and the painted map that
 * come out, or the error that refuses them. Two sound levels, OUTDOORS and CASTLE, serve as the
 * base; most tests swap one piece of their text and compile the result. Refusals are matched by
 * file, line and reason, so the line numbers in the cases depend on the exact layout of those two
 * texts. Adding a line to either moves the numbers of the cases after it.
 */
#include "levels/LevelCompiler.h"
#include "levels/Checks.h"
#include "levels/LevelXml.h"
#include "levels/MapPainter.h"

#include "common/Files.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace drov::pack::levels {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// A sound level with one of everything that must come in pairs. The cases below each spoil it in one way.
const std::string OUTDOORS = R"(idea A little of everything.
time 300
area a orchard overWorld
'1' down b 0
'2' arrive 1
'3' vine c
'4' landing
'5' 0 nimbrelStart
'6' 0 nimbrelEnd
-- pipes
|  3 4 5  6
|  1   &&&&
|  []  u  u 2]
|P []  H t  []
|##############
|##############
-- the end
|  F  E
|######
|######
area b caveFen bonus
'1' right a 1
'2' teleport Start 7
'3' teleport End 7
|  3  2     <<[]
|P k  2    1<<[]
|################
area c skyFen bonus
'1' climbIn
'2' pit a
| 1 P 2
|c cccccccccccccc
)";

const std::string CASTLE = R"(idea The boss.
time 300
area a castleFen dungeon
|P     G  / A  x Y
|###_______########
)";

// Compiles one level and then checks its ways against a list that holds only that level, so a way
// to another level such as 2-1 counts as leading nowhere. The id also makes the file name that
// errors begin with.
Level compile(const std::string& source, const std::string& id = "1-1", const Art& art = {})
{
    static const Legend legend = Legend::read(readFile(DROVANTA_LEGEND), "legend.txt");
    const Level levels[] = {compileLevel(source, id + ".level", legend, art)};
    checkWays(levels[0], levels);
    return levels[0];
}

// Changes the first occurrence only, so a part must be long enough to hit the right place. A part
// that is not in the source makes std::string::replace throw std::out_of_range, which no test here
// takes for a SourceError.
std::string replaced(std::string source, const std::string& part, const std::string& replacement)
{
    return source.replace(source.find(part), part.size(), replacement);
}

/// Clips that have the given labels, each frame a tile of one colour.
Art artWith(const std::map<std::string, std::vector<std::string>>& labels, Argb color = OPAQUE_WHITE)
{
    std::map<std::string, ClipDef> clips;
    for (const auto& [name, ofClip] : labels)
        for (const std::string& label : ofClip)
            clips[name].frames.push_back({label, Image(16, 16, color)});
    // The lookup holds its own copy of the clips, so the pointers it hands out outlive this
    // function. A name without a clip gives nullptr.
    return Art([clips](const std::string& name) { return clips.contains(name) ? &clips.at(name) : nullptr; });
}

/// The castle with a further stretch on its left.
Area drawn(const std::string& rows, const Art& art = {})
{
    // The line -- ends one stretch and the next is set to its right. The given rows therefore
    // begin at column 0, and their last row is row 14, the bottom of the area.
    return compile(replaced(CASTLE, "|P", rows + "\n--\n|P"), "1-4", art).areas[0];
}

TEST(LevelCompiler, DescribesEachAreaAsTwoGridsColouredByItsTheme)
{
    // OUTDOORS has a halfway point H in area a and CASTLE has none, which is why HW_AREA is "a"
    // for one and empty for the other.
    const Level levels[] = {compile(OUTDOORS), compile(CASTLE, "1-4")};
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(levelXml(levels).c_str()));
    const auto text = [&](const std::string& path) {
        // An XPath without a match gives an empty string, so a missing attribute and an empty one
        // look the same here.
        return pugi::xpath_query(("/*/" + path).c_str()).evaluate_string(xml);
    };

    EXPECT_EQ(text("*[@ID='1-1']/@TIME"), "300");
    EXPECT_EQ(text("*[@ID='1-1']/@HW_AREA"), "a");
    EXPECT_EQ(text("*[@ID='1-4']/@HW_AREA"), "");
    EXPECT_EQ(text("*/*[@ID='b']/BACKGROUND"), "caveFen");
    EXPECT_EQ(text("*/*[@ID='b']/MUSIC"), "bonus");
    EXPECT_THAT(text("*/*[@ID='b']/MAP"), EndsWith(",groundCaveFen_T"));

    // Commas part the 16 columns and "]," parts the 15 rows. Area b is drawn with three rows,
    // which settle at the bottom: twelve blank rows, two with objects, and a last one that is only
    // ground and so blank in this grid. The '1' in column 10 of its row becomes the pipe to area a
    // at that same place.
    const std::string blankRow = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    std::string objects;
    for (int row = 0; row < 12; ++row)
        objects += blankRow + "],";
    objects += "0,0,teleporterEnd&&number=7,0,0,teleporterStart&&number=7,0,0,0,0,0,0,0,0,0,0],"
               "playerStart,0,enemyCarapoBlue,0,0,teleporterStart&&number=7,0,0,0,0,"
               "pipeTransporterGlobalHorz&&pTransDest=a&&number=1,0,0,0,0,0],";
    EXPECT_EQ(text("*/*[@ID='b']/PICKUPS"), objects + blankRow);
}

TEST(LevelCompiler, TerrainTakesItsShapeFromItsNeighbours)
{
    // Five lines fill rows 10 to 14. The bar that closes the last line keeps its trailing blanks,
    // which makes the stretch 18 columns wide, so {18, 14} is the castle's own first ground tile.
    // The edge of the area counts as more ground: {0, 13} is a plain _T without an L, and {1, 14}
    // is _in although nothing lies below it.
    const Area area = drawn("|   ###     []\n"
                            "| #  []     []  ===\n"
                            "|    []   <<[] C  ~\n"
                            "|###      <<[] C  ~\n"
                            "|###               |");
    const struct {
        Spot spot;
        const char* terrain;
    } cases[] = {{{0, 13}, "groundCastleFen_T"},
                 {{2, 13}, "groundCastleFen_TR"},
                 {{1, 14}, "groundCastleFen_in"},
                 {{1, 11}, "groundCastleFen_TBLR"},
                 {{4, 11}, "pipeLeft"},
                 {{11, 10}, "pipeTopLeft"},
                 {{12, 10}, "pipeTopRight"},
                 {{12, 11}, "pipeRight"},
                 {{9, 12}, "pipeMouthTop"},
                 {{10, 13}, "pipeSideBottom"},
                 {{11, 12}, "pipeJointTop"},
                 {{11, 13}, "pipeJointBottom"},
                 {{14, 12}, "blockCanon"},
                 {{14, 13}, "blockCanonSegment"},
                 {{15, 11}, "platformCastleFenLeft"},
                 {{16, 11}, "platformCastleFenMid"},
                 {{17, 11}, "platformCastleFenRight"},
                 {{17, 12}, "lavaTop"},
                 {{17, 13}, "lavaFill"},
                 {{18, 14}, "groundCastleFen_TL"}};
    for (const auto& c : cases)
        EXPECT_EQ(area.terrain(c.spot), c.terrain) << c.spot.column << ',' << c.spot.row;
}

TEST(LevelCompiler, ScattersOnlyTheVariationsThatAreDrawn)
{
    // All forty tiles have the same shape, since the left one meets the edge of the area and the
    // right one meets the castle's ground. Only T2 is drawn, so no other variation may turn up
    // beside the plain tile. The set is sorted, which fixes the order of the names below.
    const Area area = drawn(std::string("|").append(40, '#'), artWith({{"Ground", {"groundCastleFen_T2"}}}));
    std::set<std::string_view> seen;
    for (int column = 0; column < 40; ++column)
        seen.insert(area.terrain({column, 14}));
    EXPECT_THAT(seen, testing::ElementsAre("groundCastleFen_T", "groundCastleFen_T2"));
}

// One change to a sound source, with the line and the reason that the refusal must give.
struct Spoiling {
    const char* part;
    const char* replacement;
    int line;
    const char* reason;
};

void expectRefused(const std::string& source, const std::string& id, std::initializer_list<Spoiling> cases)
{
    // Each case starts again from the sound source, so the changes never add up.
    for (const Spoiling& c : cases)
        EXPECT_THAT([&] { compile(replaced(source, c.part, c.replacement), id); },
                    ThrowsMessage<SourceError>(testing::AllOf(
                        StartsWith(id + ".level:" + std::to_string(c.line) + ':'), HasSubstr(c.reason))));
}

TEST(LevelCompiler, RefusesWhatItCannotRead)
{
    expectRefused(OUTDOORS, "1-1",
                  {{"time 300", "", 1, "needs an idea, a time"},
                   {"caveFen", "caveMoon", 21, "unknown theme"},
                   {"overWorld", "jazz", 3, "unknown music"},
                   {"area c", "area b", 28, "already an area b"},
                   {"down b 0", "down b", 4, "too few words"},
                   {"|P k", "|P 5", 26, "'5' is not in the legend"},
                   {"|  F  E", "|  F  E,", 18, "longer than the bottom row"},
                   {"0 nimbrelEnd", "0 enemyTrudgel", 11, "no colour"},
                   {"0 nimbrelEnd", "0 star", 11, "belongs in a brick"},
                   {"0 nimbrelEnd", "lift sideways 6", 11, "unknown property or value"},
                   {"0 nimbrelEnd", "0 platform", 11, "needs a type"},
                   {"|  1  ", "|   1 ", 12, "above the left half"}});
}

TEST(LevelCompiler, RefusesWaysThatLeadNowhere)
{
    expectRefused(OUTDOORS, "1-1",
                  {{"|P k", "|  k", 21, "no start"},
                   {"H t", "H P", 14, "second start"},
                   {"down b", "down d", 12, "no area or level d"},
                   {"down b", "down 2-1", 12, "no area or level 2-1"},
                   {"down b", "down c", 21, "nothing leads to area b"},
                   {"right a 1", "right a 2", 26, "exit 2"},
                   {"'4' landing", "'4' 0", 31, "one landing"},
                   {"|  1   &&&&", "|  1   &&&&  X", 12, "no room to stand at the pipe"},
                   {"|##############", "|###### #######", 14, "no floor"},
                   {"|P k", "|P H", 26, "second halfway point"},
                   {"F  E", "   E", 1, "no flagPole"}});
    // The halfway point of area a is taken out first, or the one put into area c would be refused
    // as the second instead of for its place.
    expectRefused(replaced(OUTDOORS, "H t", "  t"), "1-1", {{"1 P 2", "1 PH2", 31, "a life cannot begin"}});
}

TEST(LevelCompiler, RefusesDevicesThatLackAPart)
{
    expectRefused(OUTDOORS, "1-1",
                  {{"u  u", "u   ", 12, "one platform below"},
                   {"&&&&", "&   ", 12, "no partner"},
                   {"&&&&", "    ", 13, "hangs from no wheel"},
                   {"teleport End 7", "teleport End 6", 25, "one start column and one end"},
                   {"5  6", "6  5", 11, "nimbrel zone"},
                   {"5  6", "5   ", 11, "nimbrel zone"},
                   {"F  E", "F   ", 18, "needs one exit"},
                   {"0 nimbrelEnd", "flag nimbrelEnd", 18, "needs one flag"},
                   {"|  F  E\n|######", "|\n|  F  E", 19, "third row from the bottom"}});
    expectRefused(CASTLE, "1-4",
                  {{"G  /", "   /", 4, "enemyGravok"},
                   {"G  /", "G   ", 4, "bridgeChain"},
                   {"_______", "#######", 4, "bridge under the boss"},
                   {"x Y", "  Y", 4, "needs one exit"}});
}

TEST(LevelCompiler, RefusesWhatHasNotBeenDrawn)
{
    const Area area = compile(OUTDOORS).areas[2];
    EXPECT_NO_THROW(checkArt(area, artWith({{"Background", {"skyFen"}}, {"Ground", {"cloudFace"}}})));
    EXPECT_THAT(
        [&] {
            checkArt(area, artWith({{"Background", {"fen"}}, {"Ground", {"cloudFace"}}}));
        },
        ThrowsMessage<SourceError>(HasSubstr(":28: unknown backdrop 'skyFen'")));
    EXPECT_THAT(
        [&] {
            // The label exists here, but in Scenery and not in Ground, and that is not enough.
            checkArt(area, artWith({{"Background", {"skyFen"}}, {"Scenery", {"cloudFace"}}}));
        },
        ThrowsMessage<SourceError>(HasSubstr(":32: unknown cell 'cloudFace'")));
}

TEST(MapPainter, WrapsALongAreaIntoBands)
{
    constexpr Argb RED = 0xFFFF0000;
    // The cloud is in column 65 and the castle adds 18 columns, 84 in all, so the map needs two
    // bands of 64. Column 65 is then column 1 of the lower band, at x = 16, and row 14 is 14 * 16
    // below that band's top.
    const Image map = paintMap(drawn(std::string("|").append(65, ' ').append("c")),
                               artWith({{"Ground", {"cloudFace"}}}, RED));
    ASSERT_EQ(map.width, 64 * 16);
    EXPECT_EQ(map.at(16, map.height / 2 + 14 * 16), RED);
    // Only the cloud has art, so red must fill exactly one tile; more would mean that it was
    // painted in both bands.
    EXPECT_EQ(std::ranges::count(map.pixels, RED), 16 * 16);
}

}
}
