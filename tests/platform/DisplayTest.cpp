/*
 * Builds a few tiny assets in memory, puts display objects on the stage and compares the composed
 * picture, bounds and texts with values worked out by hand. The fixture supplies a two-pixel clip,
 * a clip with three frames that holds it as a child, and a font of equal square glyphs. Each art
 * pixel covers two by two units of the stage, so the 2 by 1 image of Bar measures 4 by 2, and the
 * expected rows and sizes follow from that.
 */
#include "display/Bitmap.h"
#include "display/Clip.h"
#include "display/TextField.h"
#include "host/KeyCodes.h"
#include "support/BareRuntime.h"

#include <gmock/gmock.h>

using namespace drov;

namespace {

constexpr Argb RED = 0xFFFF0000;
constexpr Argb BLUE = 0xFF0000FF;

class Display : public BareRuntime {
protected:
    Display()
    {
        Image redThenBlue(2, 1, RED);
        redThenBlue.at(1, 0) = BLUE;
        running.assets.add(ClipDef{"Bar", {{.art = redThenBlue}}});

        const auto arm = [](double x) {
            return Placement{.name = "arm", .content = "Bar", .position = {x, 0}};
        };
        // Three frames that differ in what they hold: a labelled one with a region and the arm at
        // 0, one without a label that moves the arm to 6, and a labelled one with no children.
        running.assets.add(
            ClipDef{"Body",
                    {{.label = "start", .regions = {{"hit", {-2, -8, 4, 8}}}, .children = {arm(0)}},
                     {.children = {arm(6)}},
                     {.label = "bare"}}});

        Font font{"main"};
        font.glyphs.fill(Image(2, 2, OPAQUE_WHITE));
        running.assets.add(font);
    }

    /// A row of the picture: r for red, b for blue, . for black and ? for anything else.
    std::string row(int y)
    {
        std::string text;
        // Ten pixels are enough for the placements tested here, and they match the ten letters of
        // each expected row.
        for (const Argb pixel : std::span(running.picture().row(y), 10))
            text += pixel == RED ? 'r' : pixel == BLUE ? 'b' : pixel == OPAQUE_BLACK ? '.' : '?';
        return text;
    }
};

}

TEST_F(Display, ClipKeepsANamedChildAndKnowsTheNearestLabel)
{
    const auto body = create<Clip>("Body");
    Clip& arm = body->child("arm");
    arm.visible = false;
    // The region spans -2 to 2 and -8 to 0, the arm 0 to 4 and 0 to 2. Together they give 6 by 10,
    // so a hidden child still counts towards the bounds.
    EXPECT_EQ(body->bounds(), (Rect{-2, -8, 6, 10}));

    // Frames count from 1. The arm has the same name in both frames, so the same object is kept
    // and moved to 6, and references to it stay good.
    body->gotoAndStop(2);
    EXPECT_EQ(&body->child("arm"), &arm);
    EXPECT_EQ(arm.x, 6);
    EXPECT_EQ(body->currentFrameLabel(), "");
    EXPECT_EQ(body->currentLabel(), "start");

    // A number past the end stops at the last frame, while an unknown label throws.
    body->gotoAndStop(99);
    EXPECT_EQ(body->currentLabel(), "bare");
    EXPECT_EQ(arm.parent(), nullptr);
    EXPECT_THAT([&] { body->gotoAndStop("fly"); },
                testing::ThrowsMessage<AssetError>(testing::StrEq("clip \"Body\" has no label \"fly\"")));
}

TEST_F(Display, CompositorPlacesFlipsScalesTurnsAndMasks)
{
    const struct {
        double x, scaleX, rotation;
        std::optional<Rect> mask;
        // The row at height 1 is compared. At x 2.6 the bar lands on 3, the nearest whole pixel;
        // at -3 only its last blue column is left; turned by 90 degrees about x 4 it hangs down
        // from there, red first, in columns 2 and 3.
        const char* expected;
    } cases[] = {
        {2, 1, 0, {}, "..rrbb...."},  {2.6, 1, 0, {}, "...rrbb..."},
        {-3, 1, 0, {}, "b........."}, {6, -1, 0, {}, "..bbrr...."},
        {0, 2, 0, {}, "rrrrbbbb.."},  {4, 1, 90, {}, "..rr......"},
        {2, 0, 0, {}, ".........."},  {2, 1, 0, Rect{3, 0, 2, 9}, "...rb....."},
    };
    const auto bar = running.stage().add<Clip>("Bar");
    for (const auto& c : cases) {
        bar->x = c.x;
        bar->scaleX = c.scaleX;
        bar->rotation = c.rotation;
        running.stage().mask = c.mask;
        EXPECT_EQ(row(1), c.expected);
    }
}

TEST_F(Display, AlphaAndColourMatrixReachTheChildren)
{
    // Each row of five makes one output channel from red, green, blue, alpha and a constant. Green
    // is taken from red here, while blue and alpha stay as they are.
    constexpr ColorMatrix RED_TO_GREEN{{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}};
    const auto body = running.stage().add<Clip>("Body");
    body->filter = &RED_TO_GREEN;
    body->alpha = 0.5;
    // Full green at half alpha over black gives 0x80, and the blue pixel beside it gives the same
    // in its own channel.
    EXPECT_EQ(running.picture().at(0, 0), 0xFF008000);
    EXPECT_EQ(running.picture().at(2, 0), 0xFF000080);
}

TEST_F(Display, BitmapCoversItsSourceAndTestsByPixel)
{
    const auto body = create<Clip>("Body");
    // Mirrored about x 6, the arm covers 2 to 6 with its blue half on the left, and the copy has
    // to appear in the same place.
    body->moveTo(6, 0);
    body->scaleX = -1;
    const auto copy = running.stage().add<Bitmap>();
    copy->capture(*body);
    EXPECT_EQ(row(0), "..bbrr....");

    // An alpha of 0xFE is one below the threshold of 255 used below, so the blue half no longer
    // counts as hit while the red half does.
    copy->replaceColor(BLUE, 0xFE0000FF);
    EXPECT_TRUE(copy->hitTest({5, 1, 9, 9}, 255));
    EXPECT_FALSE(copy->hitTest({0, 0, 4, 2}, 255)) << "not quite opaque";
    EXPECT_FALSE(copy->hitTest({0, -8, 20, 8}, 255)) << "within the bounds, but empty";
}

TEST_F(Display, TextWrapsBetweenWordsAndCutsOnesThatAreTooLong)
{
    const struct {
        const char* text;
        int lines;
    } cases[] = {{"", 1}, {"ab cd", 1}, {"ab cde", 2}, {"abcdefghijk", 3}, {"a\n\nb", 3}};
    for (const auto& c : cases) {
        // Glyphs are 4 units square, so five fit into a width of 20 and eleven letters need three
        // lines. Each line takes 4 plus a leading of 3, except that the last has no leading after
        // it.
        const auto field = create<TextField>(c.text, TextFormat{.leading = 3});
        field->wrapAt(20);
        EXPECT_EQ(field->height(), c.lines * 7 - 3) << c.text;
    }
}

TEST_F(Display, TypingGoesToTheInputThatWasClickedOrTabbedTo)
{
    const auto upper = running.stage().add<TextField>();
    const auto lower = running.stage().add<TextField>();
    upper->makeInput(30, 6);
    lower->makeInput(30, 6);
    lower->y = 10;
    lower->maxChars = 2;

    // No input has the focus yet, so this text goes nowhere.
    running.typeText("lost");
    running.click({5, 2});
    // The line break and the byte that is not UTF-8 are dropped, which leaves acx. Backspace takes
    // the x, and the b then goes in before the c.
    running.typeText("ac\n\x80x");
    running.keyDown(KeyCodes::BACKSPACE);
    running.keyDown(KeyCodes::LEFT);
    running.typeText("b");
    running.keyDown(KeyCodes::TAB);
    // The limit of two characters cuts off the z.
    running.typeText("xyz");
    EXPECT_EQ(upper->text(), "abc");
    EXPECT_EQ(lower->text(), "xy");
}
