/*
 * Tests the compilers for clips and fonts by feeding them short sources and reading the results
 * back. The clip tests go through a fixture that writes the source to a temporary folder, compiles
 * what is there and returns clip "C"; its art is then compared as text, pixels or positions.
 * Tables of faulty sources pin down the line and wording of the error messages. The last test
 * compiles the game's own fonts instead.
 */
#include "clips/ClipCompiler.h"

#include "clips/FontCompiler.h"
#include "clips/Sheet.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace drov::pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Each colour's lowest byte is its own character, so a frame can be read back as text.
constexpr auto INK = R"(
palette ink
  a 000061
  b 000062
palette shout from ink
  a 000041
piece hook
  ab.
  a..
)";

// GoogleTest builds a new fixture for each test, so each starts with an empty folder.
struct Clips : testing::Test {
    /// Compiles "test.clip", which begins with `use ink`, and gives its clip "C".
    ClipDef compile(const std::string& source) const
    {
        // Both files are overwritten at each call, so one test can compile many sources in turn.
        // Other files that the test has put in the folder are compiled along with them.
        folder.write("ink.clip", INK);
        folder.write("test.clip", "use ink\n" + source);
        ClipCompiler compiler(folder.path);
        for (const auto& file : findSources(folder.path, ".clip"))
            compiler.add(file);
        return compiler.clip("C");
    }

    TemporaryFolder folder;
};

// Gives the rows from top to bottom with a space between them and a dot for a transparent pixel.
// The cast keeps just the lowest byte of the colour, which INK makes a letter: 0xFF000061 becomes
// 'a'.
std::string rowsOf(const Image& art)
{
    std::string rows;
    for (int y = 0; y < art.height; ++y) {
        rows += y > 0 ? " " : "";
        for (int x = 0; x < art.width; ++x)
            rows += art.at(x, y) == TRANSPARENT ? '.' : static_cast<char>(art.at(x, y));
    }
    return rows;
}

TEST_F(Clips, StepsDrawWhatTheySay)
{
    // Art is trimmed to what is painted, so the 3 wide hook reads "ab a."; a canvas step fixes the
    // frame instead and keeps blanks, as in ".aa ...". A palette step recolours even what was put
    // before it, while "with" recolours that one piece. The dither cases paint 2 and 4 of 8 pixels
    // for 25 and 50, and the fade over 16 rows has 6 plain rows at each end and 4 mixed ones
    // between.
    const struct {
        std::vector<std::string> steps;
        const char* rows;
    } cases[] = {
        {{"put hook 0 0"}, "ab a."},
        {{"put hook 0 0 flip", "canvas 0 0 3 2"}, ".ba ..a"},
        {{"put hook 0 0 vflip"}, "a. ab"},
        {{"put hook 0 0 turn 1"}, "aa .b"},
        {{"put hook 0 0 flip turn 3"}, "aa b."},
        {{"put hook 0 0 with shout", "dots a 1,1"}, "Ab Aa"},
        {{"put hook 0 0 as b"}, "bb b."},
        {{"put hook 0 0", "palette shout"}, "Ab A."},
        {{"tile hook -1 -1 5 3"}, "ab.ab a..a. ab.ab"},
        {{"fill a 0 0 3 3", "fill . 1 1 5 1"}, "aaa a.. aaa"},
        {{"fill a 0 0 9 9", "canvas -1 8 3 2"}, ".aa ..."},
        {{"fill a 0 0 4 2", "fill b 0 0 4 2 dither 25"}, "baba aaaa"},
        {{"fill a 0 0 4 2", "fill b 0 0 4 2 dither 50"}, "baba abab"},
        {{"put hook 0 0", "fill b -5 -5 9 9 over *"}, "bb b."},
        {{"put hook 0 0", "fill . 0 0 2 2 over a"}, "b"},
        {{"ellipse a 0 0 4 4"}, ".aa. aaaa aaaa .aa."},
        {{"poly a 0,0 4,2 0,2"}, "a.. aaa"},
        {{"line a 0,0 2,2 3,2"}, "a... .a.. ..aa"},
        {{"ridge a 2 0,2 2,0 4,2"}, "..a.. .aaa. aaaaa"},
        {{"fade 0 0 2 16 a b"}, "aa aa aa aa aa aa ba ab ba ab bb bb bb bb bb bb"},
        {{"stroke a 3 3 0,0 3,0"}, ".aaaa. aaaaaa .aaaa."},
        {{"scatter hook 3 5 5 1 1 vflip"}, "a. ab"},
        {{"dots b 0,0", "dab hook 100"}, "bb bb"},
        {{"fill a 0 0 3 1", "glaze hook 0 0 with shout"}, "Aba"},
        {{"dots a 0,0", "outline b"}, ".b. bab .b."},
        {{"fill a 0 0 3 2", "rim b a -1 0"}, "baa baa"},
        {{"put hook 0 0", "swap b a"}, "aa a."},
        {{}, ""},
    };
    for (const auto& c : cases) {
        // Steps are indented by four spaces to belong to the frame. The palette stands at the
        // level of the clip, so a step can still override it.
        std::string source = "clip C\n  palette ink\n  frame -\n";
        for (const std::string& step : c.steps)
            source += "    " + step + '\n';
        EXPECT_EQ(rowsOf(compile(source).frames[0].art), c.rows) << source;
    }
}

TEST_F(Clips, GlazesAddUpAndStayWithThePieceThatCarriesThem)
{
    const Image art = compile(R"(
palette night
  a 000000
palette mist
  a 80ff0000
piece slab 3 1
  fill a 0 0 3 1
piece misty 3 1
  put slab 0 0
  glaze slab 1 0 with mist
clip C
  palette night
  frame -
    put misty 0 0
    glaze slab 2 0 with mist
)")
                          .frames[0]
                          .art;
    // The first pixel has no glaze. The second has one of half-strength red, 0x80. The third has
    // two: the second glaze adds about half of the remaining 127 to 128, which makes 191, or 0xBF.
    // The glaze that reaches past the piece adds no pixels.
    EXPECT_THAT(art.pixels, ElementsAre(0xFF000000, 0xFF800000, 0xFFBF0000));
}

TEST_F(Clips, APaintedPieceIsCutToItsSizeAndArtIsPlacedInStagePixels)
{
    const FrameDef frame = compile(R"(
piece slab 3 2
  fill a 1 -4 9 9
clip C
  palette ink
  frame -
    put slab -4 -2   # its first column is blank
)")
                               .frames[0];
    // The fill covers columns 1 to 9 and rows -4 to 4, but the piece keeps only its 3 by 2, and
    // the blank first column is trimmed away.
    EXPECT_EQ(rowsOf(frame.art), "aa aa");
    // With that column gone the art starts at -3, -2. An art pixel is two stage pixels wide and
    // high, hence -6, -4.
    EXPECT_EQ(frame.artPosition, (Point{-6, -4}));
}

TEST_F(Clips, EachNestsAndRunsItsListsSideBySide)
{
    // The two lists of the outer block go in pairs, 1 with ink and 2 with shout, rather than in
    // all combinations. The inner range counts down from 2 to 1. Braces end the name n, as the x
    // after it would otherwise be read as part of it.
    const ClipDef clip = compile(R"(
clip C
  each power=1,2 skin=ink,shout
    palette $skin
    each n=2..1
      frame walk${n}x_$power
        fill a 0 0 $n 1
)");
    std::vector<std::string> frames;
    frames.reserve(clip.frames.size());
    for (const FrameDef& frame : clip.frames)
        frames.push_back(frame.label + ' ' + rowsOf(frame.art));
    EXPECT_THAT(frames, ElementsAre("walk2x_1 aa", "walk1x_1 a", "walk2x_2 AA", "walk1x_2 A"));
}

TEST_F(Clips, StepsOutsideFramesHoldAndAFrameOverridesThemForItselfAlone)
{
    const ClipDef clip = compile(R"(
clip Hat
  frame tall
clip C
  region hit -12 -26 24 26
  child hat Hat 1.5 -8 tall flip scale 2 3
  frame first
    region hit 0 0 1 1
    text title 4 5 "No. # 1"
  frame second
    child hat none
)");
    const FrameDef& first = clip.frames[0];
    ASSERT_EQ(first.regions.size(), 1u);
    // The frame's own region replaces the one of the same name from the clip.
    EXPECT_EQ(first.regions[0].rect, (Rect{0, 0, 1, 1}));
    // The hat is carried over from the clip, and the text joins it.
    ASSERT_EQ(first.children.size(), 2u);
    EXPECT_EQ(first.children[0].label, "tall");
    EXPECT_EQ(first.children[0].position, (Point{1.5, -8}));
    // The flip shows as a negative horizontal scale.
    EXPECT_EQ(first.children[0].scale, (Point{-2, 3}));
    // Within quotes a # belongs to the text and starts no comment.
    EXPECT_EQ(first.children[1].content, "No. # 1");
    // The override in the first frame has not touched the clip's region, which holds again here.
    EXPECT_EQ(clip.frames[1].regions.at(0).rect, (Rect{-12, -26, 24, 26}));
    EXPECT_TRUE(clip.frames[1].children.empty());
}

TEST_F(Clips, LikeCopiesAFrameToRecolourOrFlashIt)
{
    const ClipDef clip = compile(R"(
palette shades
  a 1c1424
  b 9c8468
  c fff0c0
clip C
  palette ink
  frame plain
    put hook 0 0
  frame flashing
    palette shades
    like plain
    dots c 1,1
    flash
  palette shout
  frame recoloured
    like plain
)");
    // Under "shades" the dark a flashes blue, the middling b red and the light c green. The dot
    // set after "like" is included, so the flash works on the finished drawing.
    EXPECT_THAT(clip.frames[1].art.pixels, ElementsAre(0xFF0000FF, 0xFFFF0000, 0xFF0000FF, 0xFF00FF00));
    // The copy takes the palette that holds where it is made, not the one that "plain" was drawn
    // with.
    EXPECT_EQ(rowsOf(clip.frames[2].art), "Ab A.");
}

TEST_F(Clips, FilesContinueAClipInOrderOfPathAndKeepTheirNamesToThemselves)
{
    // Its path sorts before "test.clip", so frame x comes first. The hook defined here hides ink's
    // hook in this file alone; the frame in "test.clip" still draws ink's.
    folder.write("a/first.clip",
                 "use ink\npiece hook\n  b\nclip C\n  palette ink\n  frame x\n    put hook 0 0\n");
    const ClipDef clip = compile("clip C\n  palette ink\n  frame y\n    put hook 0 0\n");
    ASSERT_EQ(clip.frames.size(), 2u);
    EXPECT_EQ(rowsOf(clip.frames[0].art), "b");
    EXPECT_EQ(rowsOf(clip.frames[1].art), "ab a.");
}

TEST_F(Clips, FaultsAreReportedWithFileLineAndReason)
{
    const std::pair<const char*, const char*> cases[] = {
        {"piece p\n  aa\n  a", ":4: the row is 1 wide"},
        {"piece p 2 2\n  put p 0 0", ":2: piece 'p' is made from itself"},
        {"piece p\n  a\npiece p\n  b", ":4: piece 'p' is defined twice"},
        {"palette p\n  a 12345g", ":3: expected RRGGBB"},
        {"use nowhere", ":2: there is no file"},
        {"use test", ":2: 'test' uses this file in turn"},
        {"clip C", ":2: clip 'C' has no frame"},
        {"clip C\n  frame a\n  frame a", ":4: clip 'C' already has the label 'a'"},
        {"clip C\n    frame a\n  frame b", ":4: the indentation matches no block"},
        {"clip C\n  palette mud", ":3: unknown palette 'mud'"},
        {"clip C\n  frame a\n    put crook 0 0", ":4: unknown piece 'crook'"},
        {"clip C\n  frame a\n    put hook 0 0 flop", ":4: unexpected 'flop'"},
        {"clip C\n  frame a\n    put hook 0", ":4: 'put' lacks a number"},
        {"clip C\n  frame a\n    fill a 0 0 99999 1", ":4: 99999 is too large"},
        {"clip C\n  frame a\n    ridge a 9 0,0 0,4", ":4: the points of a ridge must run from left"},
        {"clip C\n  palette ink\n  frame a\n    dots z 1,2", ":4: unknown colour 'z' at 1,2"},
        {"clip C\n  frame a\n    like a", ":4: clip 'C' has no earlier frame 'a'"},
        {"clip C\n  frame a\n    child c D 0 0", ":4: unknown clip 'D'"},
        {"clip D\n  frame a\nclip C\n  frame a\n    child c D 0 0 b", ":6: clip 'D' has no label 'b'"},
        {"clip D\n  frame a\n    child c C 0 0\nclip C\n  frame a\n    child d D 0 0",
         ":4: clip 'C' would contain itself"},
        {"clip C\n  each a=1,2 b=1\n    frame $a", ":3: the lists differ in length"},
        {"clip C\n  each a=1,2\n    frame $b", ":4: unknown variable '$b'"},
    };
    for (const auto& c : cases) {
        // Only the end of the path and the start of the reason are matched, so the temporary
        // folder's name does not matter. The call is wrapped in a lambda because the matcher has
        // to run it itself to catch the exception.
        EXPECT_THAT([&] { compile(c.first); },
                    ThrowsMessage<SourceError>(HasSubstr(std::string("test.clip") + c.second)));
    }
}

TEST_F(Clips, ASheetShowsChildrenEnlargedWithTheirParent)
{
    const ClipDef child = compile("clip C\n  palette ink\n  frame -\n    dots b 0,0\n");
    const ClipDef parent{"Parent",
                         {{.children = {{.content = "C", .position = {40, -30}, .scale = {-2, 1}}}}}};
    Font font;
    // One glyph image serves for each character, so the sheet can be drawn without compiling a
    // font.
    font.glyphs.fill(Image(1, 1));
    // The lookup gives the same child for whatever name is asked. It returns a reference, so the
    // child has to outlive the call.
    const Image sheet = drawSheet(parent, {[&](const auto&) -> const ClipDef& { return child; }, font, font});
    // The child is a single dot. Its scale of -2 by 1 makes it twice as wide as high on the sheet,
    // 8 by 4 pixels, and the sign only mirrors it.
    EXPECT_EQ(std::ranges::count(sheet.pixels, 0xFF000062), 8 * 4);
}

TEST(Fonts, FaultsAreReportedWithFileLineAndReason)
{
    const std::pair<const char*, const char*> cases[] = {
        {"glyphs A\n  X", ":1: a font begins with its 'height'"},
        {"height 2\nglyphs AB\n  X X\n  X", ":4: expected a row of 2 glyphs"},
        {"height 2\nglyphs AB\n  X X\n  X XX", ":4: the rows of 'B' differ in width"},
        {"height 1\nglyphs A\n  X\n  X", ":2: glyphs have from 1 to 1 rows"},
        {"height 1\nglyphs AA\n  X X", ":2: the font already has 'A'"},
        {"height 1\nspace 1\nglyphs !\n  X", ":1: the font lacks '\"'"},
    };
    const TemporaryFolder folder;
    for (const auto& c : cases) {
        EXPECT_THAT([&] { compileFont(folder.write("f.font", c.first)); },
                    ThrowsMessage<SourceError>(HasSubstr(std::string("f.font") + c.second)));
    }
}

TEST(Fonts, DigitsAreEquallyWideSoThatCountersStandStill)
{
    for (const auto* name : {"main.font", "score.font"}) {
        const Font font = compileFont(std::filesystem::path(DROVANTA_FONT_FOLDER) / name);
        // The zero is the measure for the other nine digits, so a counter that goes from 19 to 20
        // keeps its width.
        for (char digit = '1'; digit <= '9'; ++digit)
            EXPECT_EQ(font.glyph(digit).width, font.glyph('0').width) << name << ' ' << digit;
    }
}

}
}
