/*
 * Checks how level descriptions are read and how a level is built from them, including the errors
 * for faulty input. LevelData is given XML text and asked for an area by a name such as "2-1b",
 * that is level and area letter. The builder is reached through Playtest, whose constructor builds
 * the level, so a faulty map throws there. The messages are compared because they have to lead the
 * author of a level to the right place.
 */
#include "level/LevelData.h"
#include "errors/Errors.h"
#include "ground/Canon.h"
#include "support/Playtest.h"

#include <gmock/gmock.h>

using namespace drov;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(LevelData, FindsAnAreaInAnyElementOfItsLevel)
{
    // Two elements share the ID 2-1, and area b is in the second. Cells are split at commas and
    // rows at "],", so the second row of b's map holds "0 " and "brick".
    const LevelData data("<D><L ID='2-1' TIME='300'><A ID='a'><MAP>0</MAP><PICKUPS>0</PICKUPS></A></L>"
                         "<L ID='2-1' TIME='400' HW_AREA='b'><A ID='b'><MAP>0,ground],0 ,brick</MAP>"
                         "<PICKUPS>0,0],0,0</PICKUPS><MUSIC>water</MUSIC></A></L></D>");
    EXPECT_EQ(data.getCurrentLevel("2-1").timeLeftTot, 300);

    const AreaData area = data.getCurrentLevel("2-1b");
    EXPECT_EQ(area.hwArea, "b");
    EXPECT_EQ(area.music, "water");
    EXPECT_EQ(area.map.at(1).at(1).text(), "brick");
    // A cell is blank for a plain "0"; with the space behind it, this one counts as filled.
    EXPECT_FALSE(area.map[1][0].blank());
}

TEST(LevelData, AFaultNamesTheLevelAndTheReason)
{
    // The first text is cut off before its closing tags. The last two parse, but MAP and PICKUPS
    // must agree cell by cell: first a row has one cell against two, then there are two rows
    // against one.
    const std::pair<const char*, const char*> cases[] = {
        {"<D><L ID='1-1'>", "level 1-1a: the level description does not parse"},
        {"<D><L ID='1-1'><A ID='b'/></L></D>", "level 1-1a: the level description has no such area"},
        {"<D><L ID='1-1'><A ID='a'><MAP>0,0],0</MAP><PICKUPS>0,0],0,0</PICKUPS></A></L></D>",
         "differ in shape"},
        {"<D><L ID='1-1'><A ID='a'><MAP>0],0</MAP><PICKUPS>0</PICKUPS></A></L></D>", "differ in shape"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { LevelData(c.first).getCurrentLevel("1-1a"); },
                    ThrowsMessage<LevelError>(HasSubstr(c.second)));
}

TEST(LevelBuilder, AMalformedAreaNamesTheLevelAndTheCell)
{
    const std::pair<Tile, const char*> cases[] = {
        {{"noSuchThing"}, "no label \"noSuchThing\""},
        {{.object = "enemyTrudgel"}, "names no colour"},
        {{.object = "platform&&width=6&&type=pully"}, "no corner"},
        {{"pullyCornerLeftPink", "platform&&width=6&&type=pully"}, "second corner"},
        {{.object = "teleporterStart&&number=1"}, "lacks its start or its end"},
        {{.object = "teleporterCheckPoint&&number=1"}, "lacks its start or its end"},
    };
    for (const auto& c : cases) {
        // Map rows are placed from the bottom up. The floor surface is at y 416 = 13 * 32, so the
        // row above it is row 12, and x is in column 3, both counted from 0.
        const TestArea area{{"P  x", "#"}, {{'x', c.first}}};
        EXPECT_THAT([&] { Playtest game(area); },
                    ThrowsMessage<LevelError>(
                        testing::AllOf(HasSubstr("level 1-1a: row 12, column 3: "), HasSubstr(c.second))));
    }
    // A map without a P has no cell to blame, so the message names the missing start instead.
    EXPECT_THAT([] { Playtest game({"t", "#"}); }, ThrowsMessage<LevelError>(HasSubstr("playerStart")));
}

TEST(LevelBuilder, HelpsAreBuiltOnlyForThoseWhoNeedThem)
{
    const TestArea area{{"P  v h", "#"},
                        {{'v', {"brickBrown&&charVert"}}, {'h', {.object = "platform&&width=4&&charHorz"}}}};
    // The single "#" is widened to 16 columns and laid two rows deep. What exceeds these 32 pieces
    // are helps: none for pelko, one for morlac and both for dusko.
    const int floor = 2 * 16;
    for (const auto& [character, helps] :
         {std::pair("pelko", 0), std::pair("morlac", 1), std::pair("dusko", 2)})
        EXPECT_EQ(Playtest(area, character).count<Ground>(), floor + helps) << character;
}

TEST(LevelBuilder, AnyTileCalledACannonFiresUnlessItIsASegment)
{
    const TestArea area{{"P  abc", "#"},
                        {{'a', {"blockCanon"}}, {'b', {"boxGrayCanonTop"}}, {'c', {"blockCanonSegment"}}}};
    EXPECT_EQ(Playtest(area).count<Canon>(), 2);
}
