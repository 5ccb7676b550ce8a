/*
 * Carries out one painting step on a canvas. paint makes a Painter for the step, and run picks the
 * method by keyword; that method reads its words in order, then the trailing options, then draws.
 * Options are stored in the brush, ownPalette and silhouette, so drawing must come after they are
 * read. What is drawn are mostly colour keys, with an optional palette and glaze per cell, and
 * real colours are looked up later.
 */
#include "clips/Painter.h"

#include "clips/Arguments.h"
#include "clips/Brush.h"
#include "clips/ClipFile.h"
#include "clips/Strokes.h"
#include "common/Blend.h"

#include <algorithm>
#include <optional>
#include <random>

namespace drov::pack {

namespace {

class Painter {
public:
    Painter(Canvas& target, const Statement& step, ClipFile& source)
        : canvas(target), statement(step), file(source), arguments(step), brush{target}
    {
    }

    void run()
    {
        static const std::map<std::string, void (Painter::*)()> STEPS = {
            {"put", &Painter::put},         {"tile", &Painter::tile},   {"fill", &Painter::fill},
            {"ellipse", &Painter::ellipse}, {"poly", &Painter::poly},   {"line", &Painter::line},
            {"dots", &Painter::dots},       {"ridge", &Painter::ridge}, {"fade", &Painter::fade},
            {"outline", &Painter::outline}, {"rim", &Painter::rim},     {"swap", &Painter::swap},
            {"stroke", &Painter::stroke},   {"frond", &Painter::frond}, {"scatter", &Painter::scatter},
            {"dab", &Painter::dab},         {"glaze", &Painter::glaze}};
        const auto step = STEPS.find(statement.keyword());
        if (step == STEPS.end())
            statement.fail("unknown step '" + statement.keyword() + "'");
        (this->*step->second)();
        // The end is checked after the method has run, because only the method knows how many
        // words it takes.
        arguments.endStep();
    }

private:
    // Gives false when the next word is no brush option, which is how the callers' loops know to
    // stop.
    bool takeBrushOption()
    {
        if (arguments.accept("over")) {
            brush.over = arguments.word("the colours after 'over'");
            return true;
        }
        if (!arguments.accept("dither"))
            return false;
        brush.dither = arguments.integer();
        if (brush.dither != 25 && brush.dither != 50 && brush.dither != 75)
            statement.fail("dither takes 25, 50 or 75");
        return true;
    }

    Brush& readyBrush()
    {
        // Options follow the fixed words, so callers read colours, boxes and points first. Calling
        // this again for the same step is harmless: no options are left, and the brush is
        // unchanged.
        while (takeBrushOption()) {}
        return brush;
    }

    /// Reads the rest of a `put` or `tile` and gives the piece as it is to be drawn.
    Canvas styled(const Canvas& piece)
    {
        bool flip = false;
        bool verticalFlip = false;
        int turns = 0;
        // Flips and turns are collected and handed over together at the end, so the order of these
        // words makes no difference. The first word that is no option ends the loop.
        while (true) {
            if (arguments.accept("flip"))
                flip = true;
            else if (arguments.accept("vflip"))
                verticalFlip = true;
            else if (arguments.accept("turn"))
                turns = arguments.integer();
            else if (arguments.accept("with"))
                ownPalette = &file.palette(arguments.word("a palette"), statement);
            else if (arguments.accept("as"))
                silhouette = arguments.color();
            else if (!takeBrushOption())
                return piece.transformed(flip, verticalFlip, turns);
        }
    }

    void repeat(const Canvas& piece, const Box& box)
    {
        canvas.cover(box);
        box.forEach([&](int x, int y) {
            // The remainder repeats the piece from the box's corner: with a piece 3 wide and a box
            // starting at x 10 and 7 wide, x 16 takes column 6 % 3 = 0, the start of a third copy
            // that is cut off.
            const Cell cell = piece.at((x - box.x) % piece.box().width, (y - box.y) % piece.box().height);
            if (cell.blank())
                return;
            // A cell that already has a palette keeps it, and ownPalette serves only the others. A
            // silhouette replaces key and palette and leaves the piece's glaze behind.
            brush.plot(x, y,
                       silhouette ? Cell{*silhouette, ownPalette}
                                  : Cell{cell.key, cell.palette ? cell.palette : ownPalette, cell.glaze});
        });
    }

    void put()
    {
        const Canvas& original = file.piece(arguments.word("a piece"), statement);
        const Spot corner = arguments.spot();
        const Canvas piece = styled(original);
        // The size is taken after styling, since a turn can exchange width and height; a box of
        // just that size gives a single copy.
        repeat(piece, {corner.x, corner.y, piece.box().width, piece.box().height});
    }

    void tile()
    {
        const Canvas& original = file.piece(arguments.word("a piece"), statement);
        const Box box = arguments.box();
        repeat(styled(original), box);
    }

    void scatter()
    {
        const Canvas& original = file.piece(arguments.word("a piece"), statement);
        const int count = arguments.integer();
        const Box box = arguments.box();
        // An empty box would make roll divide by zero.
        if (box.empty())
            statement.fail("there is no room to scatter in");
        const Canvas piece = styled(original);

        std::vector<Spot> corners;
        corners.reserve(std::max(count, 0));
        // Braces evaluate from left to right, so x is rolled before y each time. The box limits
        // the corners only, and copies can reach past its right and lower edges.
        for (int n = 0; n < count; ++n)
            corners.push_back({box.x + roll(box.width), box.y + roll(box.height)});
        // Later copies cover earlier ones, so sorting by y puts the lower ones on top; the stable
        // sort keeps the rolled order among equals.
        std::ranges::stable_sort(corners, {}, &Spot::y);  // lower is nearer
        for (const Spot corner : corners)
            repeat(piece, {corner.x, corner.y, piece.box().width, piece.box().height});
    }

    void dab()
    {
        const Canvas& tip = file.piece(arguments.word("a piece"), statement);
        const int percent = arguments.integer();
        const std::string pickedUp =
            arguments.accept("over") ? arguments.word("the colours after 'over'") : "";

        // Cells are picked from a copy, because reading the canvas itself would pick up fresh dabs
        // and spread them further.
        const Canvas before = canvas;
        before.box().forEach([&](int x, int y) {
            // The roll comes last, so only cells that qualify use up a number; moving it would
            // change existing drawings.
            const Cell cell = before.at(x, y);
            if (cell.blank() || (!pickedUp.empty() && pickedUp.find(cell.key) == std::string::npos)
                || roll(Brush::SOLID) >= percent)
                return;
            tip.box().forEach([&](int u, int v) {
                // The picked cell is stamped in the shape of the tip, whose own colours are
                // ignored. A tip 3 wide is shifted by 3 / 2 = 1 and covers x - 1 to x + 1.
                if (!tip.at(u, v).blank())
                    canvas.set(x + u - tip.box().width / 2, y + v - tip.box().height / 2, cell);
            });
        });
    }

    void glaze()
    {
        const Canvas& original = file.piece(arguments.word("a piece"), statement);
        const Spot corner = arguments.spot();
        const Canvas piece = styled(original);
        if (!ownPalette)
            statement.fail("a glaze needs 'with PALETTE'");

        piece.box().forEach([&](int x, int y) {
            const Cell film = piece.at(x, y);
            Cell cell = canvas.at(corner.x + x, corner.y + y);
            // A glaze only tints what is already drawn and never fills blank cells.
            if (film.blank() || cell.blank())
                return;
            const auto tint = ownPalette->find(silhouette.value_or(film.key));
            if (tint == ownPalette->end())
                statement.fail("the glaze's palette lacks a colour of its piece");
            // The tint goes onto the glaze the cell has, so several glazes add up. The key stays,
            // which lets a later palette still recolour what lies beneath.
            cell.glaze = blend(cell.glaze, tint->second);
            brush.plot(corner.x + x, corner.y + y, cell);
        });
    }

    void stroke()
    {
        const char color = arguments.color();
        const int startWidth = arguments.integer();
        const int endWidth = arguments.integer();
        const auto points = arguments.spots(2);
        drawStroke(readyBrush(), color, startWidth, endWidth, points);
    }

    void frond()
    {
        const char color = arguments.color();
        const int reach = arguments.integer();
        const auto points = arguments.spots(2);
        if (reach < 1)
            statement.fail("a frond's leaflets are at least 1 long");
        drawFrond(readyBrush(), color, reach, points);
    }

    void fill()
    {
        const char color = arguments.color();
        const Box box = arguments.box();
        readyBrush().fill(color, box);
    }

    void ellipse()
    {
        const char color = arguments.color();
        const Box box = arguments.box();
        readyBrush().ellipse(color, box);
    }

    void poly()
    {
        const char color = arguments.color();
        const auto corners = arguments.spots(3);
        readyBrush().polygon(color, corners);
    }

    void line()
    {
        const char color = arguments.color();
        const auto points = arguments.spots(2);
        // Neighbouring points are joined, so three points give two segments that share the middle
        // one.
        for (std::size_t i = 1; i < points.size(); ++i)
            readyBrush().line(color, points[i - 1], points[i]);
    }

    void dots()
    {
        const char color = arguments.color();
        for (const Spot dot : arguments.spots(1))
            readyBrush().plot(dot.x, dot.y, {color});
    }

    void ridge()
    {
        const char color = arguments.color();
        const int bottom = arguments.integer();
        const auto points = arguments.spots(2);
        // Equal x positions fail too: points at x 0, 5, 5 are refused.
        if (std::ranges::adjacent_find(points, std::greater_equal{}, &Spot::x) != points.end())
            statement.fail("the points of a ridge must run from left to right");
        readyBrush().ridge(color, bottom, points);
    }

    void fade()
    {
        const Box box = arguments.box();
        const auto colors = arguments.colors();
        readyBrush().fade(box, colors);
    }

    void outline()
    {
        const char color = arguments.color();
        // Neighbours are looked up in a copy, or the new outline would count as drawn and grow
        // outwards.
        const Canvas before = canvas;
        const auto drawn = [&](int x, int y) { return !before.at(x, y).blank(); };
        before.drawnBox().grown(1).forEach([&](int x, int y) {
            // Only the four direct neighbours count, so a lone cell at 5,5 gets cells to its left,
            // right, top and bottom, while 4,4 stays blank.
            if (!drawn(x, y) && (drawn(x - 1, y) || drawn(x + 1, y) || drawn(x, y - 1) || drawn(x, y + 1)))
                canvas.set(x, y, {color});
        });
    }

    void rim()
    {
        const char color = arguments.color();
        const char from = arguments.color();
        const Spot offset = arguments.spot();
        // The copy keeps the rim one step deep. With offset 0,-1 a column of `from` gets only its
        // top cell recoloured; read from the live canvas, a pass downwards would find that cell
        // changed and recolour the next one as well.
        const Canvas before = canvas;
        before.box().forEach([&](int x, int y) {
            if (before.at(x, y).key == from && before.at(x + offset.x, y + offset.y).key != from)
                recolor(x, y, color);
        });
    }

    void swap()
    {
        const char from = arguments.color();
        const char color = arguments.color();
        // No copy is needed here, since each cell is judged by its own key alone.
        canvas.box().forEach([&](int x, int y) {
            if (canvas.at(x, y).key == from)
                recolor(x, y, color);
        });
    }

    // The cell keeps its palette but loses its glaze.
    void recolor(int x, int y, char color) { canvas.set(x, y, {color, canvas.at(x, y).palette}); }

    /// A number from 0 to `below` - 1.
    int roll(int below) { return static_cast<int>(dice() % static_cast<unsigned>(below)); }

    /// Chance depends on a step's own words alone, so a drawing is the same in every build.
    static std::minstd_rand diceFor(const Statement& step)
    {
        // Two steps with exactly the same words roll the same numbers, and changing any word
        // reshuffles the drawing. The bytes are unsigned so that the seed does not depend on
        // whether char is signed.
        std::vector<unsigned char> letters;
        for (const std::string& word : step.words)
            letters.insert(letters.end(), word.begin(), word.end());
        std::seed_seq seed(letters.begin(), letters.end());
        return std::minstd_rand(seed);
    }

    Canvas& canvas;
    const Statement& statement;
    ClipFile& file;
    Arguments arguments;
    Brush brush;
    // Initialised from `statement`, so it must be declared after it.
    std::minstd_rand dice = diceFor(statement);
    // Set by `with`. Drawn cells keep this pointer, so the file that owns the palette must outlive
    // the canvas.
    const Palette* ownPalette = nullptr;
    std::optional<char> silhouette;
};

}

void paint(Canvas& canvas, const Statement& step, ClipFile& file)
{
    Painter(canvas, step, file).run();
}

}
