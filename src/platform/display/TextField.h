#pragma once

#include "assets/Assets.h"
#include "core/Signal.h"
#include "display/DisplayObject.h"

#include <string_view>

namespace drov {

struct TextFormat {
    enum class Align { Left, Center, Right };

    std::string font = "main";
    Argb color = OPAQUE_WHITE;
    Align align = Align::Left;
    double leading = 0;  ///< px between lines
};

/// Text that hangs from its top-left corner and is as large as its content, unless it is told otherwise.
class TextField : public DisplayObject {
public:
    explicit TextField(std::string text = {}, TextFormat format = {});

    /// The pointer's events, for a field that is visible.
    Signal<> mouseOver;
    Signal<> mouseOut;
    Signal<> clicked;

    bool dropShadow = false;
    Argb background = TRANSPARENT;

    /// Of an input: how many characters can be typed into it.
    std::size_t maxChars = std::string::npos;

    const std::string& text() const { return content; }
    void setText(std::string text);

    const TextFormat& format() const { return style; }
    void setFormat(TextFormat format);
    void setColor(Argb color) { style.color = color; }

    /// Fixes the width; lines then break between words.
    void wrapAt(double width);

    /// Fixes the size and lets it take the keyboard. It has several lines if two fit its height.
    void makeInput(double width, double height);
    bool isInput() const { return fixedHeight > 0; }

    /// Typing, and the keys that edit or move the caret. Only printable ASCII gets in.
    void insert(std::string_view typed);
    void edit(int keyCode);

    Rect localBounds() const override;

protected:
    void paint(const Compositor& compositor) const override;

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        double width;
    };

    void layOut();
    Line nextLine(std::size_t begin) const;
    double widthOf(std::size_t begin, std::size_t end) const;
    double linePitch() const { return font->lineHeight() + style.leading; }
    bool multiline() const { return !isInput() || fixedHeight >= 2 * linePitch(); }
    Point caretPosition() const;
    void paintInput(Compositor compositor) const;
    void paintLines(const Compositor& compositor, Point origin, Argb color) const;

    std::string content;
    TextFormat style;
    const Font* font = nullptr;
    std::vector<Line> lines;
    double fixedWidth = 0;
    double fixedHeight = 0;
    std::size_t caret = 0;
};

}
