#pragma once

#include "core/Signal.h"
#include "display/Container.h"

#include <string_view>

namespace drov {

class TextField;

/// The root of the display list, and where input arrives.
class Stage : public Container {
public:
    Signal<int> keyDown;  ///< again and again while a key is held
    Signal<int> keyUp;
    Signal<Point> clicked;
    Signal<> enterFrame;
    Signal<> render;

    /// The input field that takes what is typed, if any.
    Weak<TextField> focus;

    /// Asks for one render event before the next picture.
    void invalidate() { renderAsked = true; }

private:
    friend class Runtime;

    void pressKey(int keyCode);
    void typeText(std::string_view text);
    void movePointer(Point position);
    void pressPointer(Point position);
    void renderIfAsked();
    void focusNextInput();

    Weak<TextField> hovered;
    bool renderAsked = false;
};

}
