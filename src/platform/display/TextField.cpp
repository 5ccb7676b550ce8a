/*
 * Holds a text, breaks it into lines and draws them glyph by glyph. A change of content, font or
 * size ends in layOut(), which rebuilds the line table that the bounds, the caret position and the
 * painting read. The table holds offsets into the content, so it is stale between a change and
 * that call. Inputs clip the text to their box and slide it, while other fields draw it whole.
 */
#include "display/TextField.h"

#include "host/KeyCodes.h"
#include "host/Runtime.h"

namespace drov {
namespace {

constexpr double SHADOW_OFFSET = 2;  // px, down and to the right
constexpr double INPUT_MARGIN = 2;   // px around an input's text
constexpr double CARET_WIDTH = 2;    // px
constexpr double CARET_BLINK = 500;  // ms

}

// The content is declared before the caret, so it already holds the text when its size is taken.
TextField::TextField(std::string text, TextFormat format) : content(std::move(text)), caret(content.size())
{
    setFormat(std::move(format));
}

void TextField::setText(std::string text)
{
    content = std::move(text);
    caret = content.size();
    layOut();
}

void TextField::setFormat(TextFormat format)
{
    style = std::move(format);
    // Comes before layOut(), which measures with this font. It is looked up in the current
    // runtime, so a field needs one to exist.
    font = &runtime().assets.font(style.font);
    layOut();
}

void TextField::wrapAt(double width)
{
    fixedWidth = width;
    layOut();
}

void TextField::makeInput(double width, double height)
{
    // Set before wrapAt(), which lays out at once and depends on isInput() and multiline().
    fixedHeight = height;
    wrapAt(width);
}

void TextField::insert(std::string_view typed)
{
    for (const char c : typed) {
        // A newline gets in only where multiline() holds, so Enter adds nothing to an input of one
        // line.
        const bool allowed = (c >= Font::FIRST && c <= Font::LAST) || (c == '\n' && multiline());
        if (allowed && content.size() < maxChars)
            content.insert(caret++, 1, c);
    }
    layOut();
}

void TextField::edit(int keyCode)
{
    switch (keyCode) {
    case KeyCodes::BACKSPACE:
        if (caret > 0)
            content.erase(--caret, 1);
        break;
    // With the caret at the very end, erase() is still valid and removes nothing.
    case KeyCodes::DELETE: content.erase(caret, 1); break;
    case KeyCodes::LEFT: caret -= caret > 0 ? 1 : 0; break;
    case KeyCodes::RIGHT: caret += caret < content.size() ? 1 : 0; break;
    case KeyCodes::HOME: caret = 0; break;
    case KeyCodes::END: caret = content.size(); break;
    case KeyCodes::ENTER: insert("\n"); break;
    default: return;
    }
    layOut();
}

double TextField::widthOf(std::size_t begin, std::size_t end) const
{
    int width = 0;
    for (std::size_t i = begin; i < end; ++i)
        width += font->glyph(content[i]).width * ART_PIXEL;
    return width;
}

TextField::Line TextField::nextLine(std::size_t begin) const
{
    const bool wraps = fixedWidth > 0 && multiline();
    const double room = fixedWidth - (isInput() ? 2 * INPUT_MARGIN : 0);
    double width = 0;
    std::size_t end = begin;
    for (; end < content.size() && content[end] != '\n'; ++end) {
        width += widthOf(end, end + 1);
        // A line keeps at least one character, however narrow the room, or layOut() would never
        // get past it.
        if (wraps && width > room && end > begin) {
            // A word that is longer than the line is cut where the line ends.
            const std::size_t blank = content.rfind(' ', end);
            // With room for four equal glyphs, "ab cd" overflows at index 4; the blank at 2 ends
            // the line, and the next one starts at 3.
            if (blank != std::string::npos && blank > begin)
                end = blank;
            break;
        }
    }
    return {begin, end, widthOf(begin, end)};
}

void TextField::layOut()
{
    lines = {nextLine(0)};
    while (lines.back().end < content.size()) {
        const std::size_t end = lines.back().end;
        // One blank or newline at the break is swallowed. A text that ends in a newline thus gets
        // an empty last line for the caret.
        lines.push_back(nextLine(content[end] == ' ' || content[end] == '\n' ? end + 1 : end));
    }
}

Rect TextField::localBounds() const
{
    return {0, 0, fixedWidth > 0 ? fixedWidth : std::ranges::max(lines, {}, &Line::width).width,
            isInput() ? fixedHeight : static_cast<double>(lines.size()) * linePitch() - style.leading};
}

Point TextField::caretPosition() const
{
    // The last line ends at the content's size, which the caret does not pass, so a line is always
    // found.
    const auto line = std::ranges::find_if(lines, [&](const Line& l) { return caret <= l.end; });
    return {widthOf(line->begin, caret), static_cast<double>(line - lines.begin()) * linePitch()};
}

void TextField::paint(const Compositor& compositor) const
{
    if (background != TRANSPARENT)
        compositor.fill(localBounds(), background);
    if (isInput()) {
        paintInput(compositor);
        return;
    }
    if (dropShadow)
        paintLines(compositor, {SHADOW_OFFSET, SHADOW_OFFSET}, OPAQUE_BLACK);
    paintLines(compositor, {}, style.color);
}

void TextField::paintInput(Compositor compositor) const
{
    // The compositor is a copy, so the narrower scissor ends with this call.
    compositor.scissor = compositor.scissor.intersected(compositor.matrix * localBounds());

    // The text slides as far as it must to keep the caret in view.
    const Point at = caretPosition();
    // At a width of 100, a caret at 120 gives 100 - 2 - 2 - 120 = -24 and shows at 96; one at 50
    // leaves the margin of 2.
    const Point origin{std::min(INPUT_MARGIN, fixedWidth - INPUT_MARGIN - CARET_WIDTH - at.x),
                       std::min(INPUT_MARGIN, fixedHeight - font->lineHeight() - at.y)};
    paintLines(compositor, origin, style.color);

    const bool blinkOn = std::fmod(runtime().scheduler.now(), 2 * CARET_BLINK) < CARET_BLINK;
    if (runtime().stage().focus == this && blinkOn)
        compositor.fill({origin.x + at.x, origin.y + at.y, CARET_WIDTH, 1.0 * font->lineHeight()},
                        style.color);
}

void TextField::paintLines(const Compositor& compositor, Point origin, Argb color) const
{
    const double width = localBounds().width;
    const double share = style.align == TextFormat::Align::Center  ? 0.5
                         : style.align == TextFormat::Align::Right ? 1
                                                                   : 0;
    for (const Line& line : lines) {
        double pen = origin.x + std::floor((width - line.width) * share);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Image& glyph = font->glyph(content[i]);
            compositor.draw(glyph, {pen, origin.y}, ART_PIXEL, color);
            pen += glyph.width * ART_PIXEL;
        }
        origin.y += linePitch();
    }
}

}
