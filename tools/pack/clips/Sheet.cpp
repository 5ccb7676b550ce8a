/*
 * Draws contact sheets, one for the frames of a clip and one for a font. For a clip, the
 * constructor measures the frames and settles one zoom for all of them, layOut then gives each
 * slot its cell, and only after that is the paper made and drawn on. Measuring and drawing walk
 * the same tree of child placements, so what drawFrame paints should be reflected in bounds. The
 * font sheet needs no such layout and writes lines of text straight onto its paper.
 */
#include "clips/Sheet.h"

#include "clips/Paper.h"

#include <span>

namespace drov::pack {

namespace {

constexpr double SHEET_WIDTH = 1600;  // px; a row ends here
constexpr double GAP = 8;             // px between frames
constexpr double MARGIN = 4;          // stage px around a frame
constexpr double LARGE_FRAME = 380;   // stage px; a clip with a larger frame is drawn at its played size
constexpr double LABEL_ZOOM = 2;
constexpr double CROSS_ARM = 4;  // px

constexpr Argb BORDER = 0xFF3C4250;
constexpr Argb GROUND = 0xFF78849A;
constexpr Argb ORIGIN = 0xC0FFFFFF;
constexpr Argb INPUT_FIELD = 0xFFFFFFFF;

// The colors are translucent, so the art shows through the outlines: green for "hit", cyan for
// "hit2", red for "attack" and yellow for any other name.
Argb regionColor(const std::string& name)
{
    if (name == "hit")
        return 0xA030FF60;
    if (name == "hit2")
        return 0xA020E8FF;
    return name == "attack" ? 0xC0FF3030 : 0xA0FFE020;
}

Matrix enlarged(Point corner, double zoom)
{
    return Matrix::placement(corner.x, corner.y, zoom, zoom);
}

Matrix toParent(const Placement& child)
{
    return Matrix::placement(child.position.x, child.position.y, child.scale.x, child.scale.y);
}

// Holds references to the context and pointers to the clip's frames, so both must outlive it. It
// serves for one drawing, because draw moves the finished image out.
class ClipSheet {
public:
    ClipSheet(const ClipDef& clip, const SheetContext& sheetContext) : context(sheetContext)
    {
        // The box is widened to take in a small square around the origin, so the cross drawn there
        // has room even when the art lies far from it. A single frame above the limit lowers the
        // zoom for the whole clip, which keeps its frames comparable in size.
        for (const FrameDef& frame : clip.frames) {
            const Rect box = bounds(frame).united({-MARGIN, -MARGIN, 2 * MARGIN, 2 * MARGIN});
            if (std::max(box.width, box.height) > LARGE_FRAME)
                zoom = 1;
            slots.push_back({&frame,
                             std::to_string(slots.size() + 1) + ' ' + frame.label,
                             {std::floor(box.x) - MARGIN, std::floor(box.y) - MARGIN,
                              std::ceil(box.width) + 2 * MARGIN, std::ceil(box.height) + 2 * MARGIN}});
        }
    }

    Image draw()
    {
        const Point size = layOut();
        paper.image = Image(static_cast<int>(size.x), static_cast<int>(size.y), BORDER);
        for (const Slot& slot : slots)
            drawSlot(slot);
        return std::move(paper.image);
    }

private:
    struct Slot {
        const FrameDef* frame = nullptr;
        std::string caption;
        Rect view;  ///< in stage pixels from the clip's origin
        Rect cell;  ///< on the paper
    };

    // An empty label stands for the first frame of the child's clip.
    const FrameDef& frameOf(const Placement& child) const
    {
        const auto& frames = context.clip(child.content).frames;
        return child.label.empty() ? frames.front()
                                   : *std::ranges::find(frames, child.label, &FrameDef::label);
    }

    // Measured in the child's own coordinates, before its position and scale; the caller applies
    // toParent. For a clip child this and the overload for frames call each other down the tree.
    Rect bounds(const Placement& child) const
    {
        if (child.kind == Placement::Kind::Clip)
            return bounds(frameOf(child));
        if (child.kind == Placement::Kind::Input)
            return {0, 0, child.size.x, child.size.y};
        return {0, 0, 1.0 * textWidth(context.textFont, child.content) * ART_PIXEL,
                1.0 * context.textFont.lineHeight()};
    }

    Rect bounds(const FrameDef& frame) const
    {
        Rect box = enlarged(frame.artPosition, ART_PIXEL)
                   * Rect{0, 0, 1.0 * frame.art.width, 1.0 * frame.art.height};
        for (const Region& region : frame.regions)
            box = box.united(region.rect);
        for (const Placement& child : frame.children)
            box = box.united(toParent(child) * bounds(child));
        return box;
    }

    double captionHeight() const { return context.labelFont.glyph(' ').height * LABEL_ZOOM + 2; }

    /// Sets the slots in rows, with the origins of a row level, and gives the size of the whole.
    Point layOut()
    {
        Point size{0, GAP};
        for (auto next = slots.begin(); next != slots.end();) {
            const auto first = next;
            Rect rowView;
            double x = GAP;
            // Each pass fills one row. With zoom 2, views 300 wide make cells of 600: they span 8
            // to 608 and 616 to 1216, and a third would end at 1824, past 1600, so it opens the
            // next row. That slot's x is set again there.
            for (; next != slots.end(); ++next) {
                next->cell.x = x;
                next->cell.width = std::max(next->view.width * zoom,
                                            textWidth(context.labelFont, next->caption) * LABEL_ZOOM);
                // The first slot of a row is accepted however wide it is; otherwise the outer loop
                // would never advance.
                if (next != first && next->cell.right() > SHEET_WIDTH)
                    break;
                x = next->cell.right() + GAP;
                rowView = rowView.united(next->view);
            }
            // The height of a row is known only once its last slot is. Giving all its slots the
            // same view top and cell top puts their origins at the same height.
            for (Slot& slot : std::span(first, next)) {
                slot.view.y = rowView.y;
                slot.cell.y = size.y;
                slot.cell.height = rowView.height * zoom;
            }
            // x already includes the gap after the last cell, and the new height is where the next
            // row starts.
            size = {std::max(size.x, x), first->cell.bottom() + captionHeight() + GAP};
        }
        return size;
    }

    void drawSlot(const Slot& slot)
    {
        // Finds where the clip's origin falls on the paper: a cell at 8 whose view starts at -20
        // has it at 48 with zoom 2.
        const Point origin{slot.cell.x - slot.view.x * zoom, slot.cell.y - slot.view.y * zoom};
        paper.fill(slot.cell, GROUND);
        drawFrame(*slot.frame, enlarged(origin, zoom));
        for (const Region& region : slot.frame->regions)
            paper.stroke(enlarged(origin, zoom) * region.rect, regionColor(region.name));
        // The arms reach 4 px to either side of the origin pixel, so each bar is 9 px long. The
        // cross comes after the art and regions to stay visible.
        paper.fill({origin.x - CROSS_ARM, origin.y, 2 * CROSS_ARM + 1, 1}, ORIGIN);
        paper.fill({origin.x, origin.y - CROSS_ARM, 1, 2 * CROSS_ARM + 1}, ORIGIN);
        paper.write(context.labelFont, slot.caption,
                    enlarged({slot.cell.x, slot.cell.bottom() + 2}, LABEL_ZOOM));
    }

    // Paints the frame's art first and then its children in order, so later children cover earlier
    // ones. Each level multiplies its placement onto the matrix it was given.
    void drawFrame(const FrameDef& frame, const Matrix& toPaper)
    {
        paper.draw(frame.art, toPaper * enlarged(frame.artPosition, ART_PIXEL));
        for (const Placement& child : frame.children) {
            const Matrix childToPaper = toPaper * toParent(child);
            if (child.kind == Placement::Kind::Clip)
                drawFrame(frameOf(child), childToPaper);
            else if (child.kind == Placement::Kind::Text)
                paper.write(context.textFont, child.content, childToPaper * enlarged({}, ART_PIXEL));
            else
                paper.stroke(childToPaper * bounds(child), INPUT_FIELD);
        }
    }

    const SheetContext& context;
    std::vector<Slot> slots;
    double zoom = 2;
    Paper paper;
};

}

Image drawSheet(const ClipDef& clip, const SheetContext& context)
{
    return ClipSheet(clip, context).draw();
}

Image drawSheet(const Font& font)
{
    constexpr int ZOOM = 2 * ART_PIXEL;
    constexpr int GLYPHS_IN_A_LINE = 32;
    std::vector<std::string> lines;
    for (char c = Font::FIRST; c <= Font::LAST; ++c) {
        if ((c - Font::FIRST) % GLYPHS_IN_A_LINE == 0)
            lines.emplace_back();
        lines.back() += c;
    }
    // Below the glyph table come an empty line and three samples that show the letters in running
    // text.
    lines.insert(lines.end(),
                 {"", "Pelko jumps by six quivering, dozy wharf cats.", "WORLD 1-4   TIME 398   025670   1UP",
                  "Save the game? (Yes/No) It's \"quick\"!"});

    int width = 0;
    for (const std::string& line : lines)
        width = std::max(width, textWidth(font, line));
    // One spare pixel separates the lines. With glyphs 7 high the pitch is 8, so lines start at 1,
    // 9 and 17, and the spare row of the last line forms the lower margin.
    const int pitch = font.glyph(' ').height + 1;
    Paper paper{Image((width + 2) * ZOOM, (pitch * static_cast<int>(lines.size()) + 1) * ZOOM, BORDER)};
    for (int row = 0; const std::string& line : lines)
        paper.write(font, line, enlarged({ZOOM, (1.0 + pitch * row++) * ZOOM}, ZOOM));
    return std::move(paper.image);
}

}
