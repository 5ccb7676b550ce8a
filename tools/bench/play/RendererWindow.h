#pragma once

#include "assets/Image.h"
#include "sdl/Sdl.h"

namespace drov {

/// The stage in a window as SDL's renderer shows it on its own: enlarged, letterboxed and cleared by SDL each
/// frame. Only for comparison with the game's own window.
class RendererWindow {
public:
    RendererWindow(int stageWidth, int stageHeight);

    void show(const Image& picture);

private:
    SdlSubsystem video;
    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Renderer> renderer;
    SdlPointer<SDL_Texture> texture;
};

}
