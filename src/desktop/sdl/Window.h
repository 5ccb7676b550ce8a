#pragma once

#include "assets/Image.h"
#include "sdl/Sdl.h"

namespace drov {

/// Shows the stage at a whole multiple of its size, letterboxed. Mouse events arrive in stage pixels.
class Window {
public:
    static constexpr auto TITLE = "Drovanta";

    /// Throws when there is no display.
    Window(int stageWidth, int stageHeight);

    void setIcon(const Image& art);
    void show(const Image& picture);

    /// Of the display that the window is on, in Hz; 0 if it is unknown.
    int refreshRate() const;

private:
    SdlSubsystem video;
    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Renderer> renderer;
    SdlPointer<SDL_Texture> texture;
};

}
