/*
 * Shows the stage's pictures through an SDL renderer. The constructor makes the video subsystem,
 * window, renderer and texture in that order, each needing the one before; `show` then copies a
 * picture into the texture and has the renderer scale it to the window.
 */
#include "RendererWindow.h"

namespace drov {

namespace {

constexpr int MULTIPLE = 2;
constexpr auto NO_WINDOW = "cannot open a window";

}

RendererWindow::RendererWindow(int stageWidth, int stageHeight)
    : video(SDL_INIT_VIDEO, "there is no display"),
      window(own(SDL_CreateWindow("Drovanta", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  stageWidth * MULTIPLE, stageHeight * MULTIPLE, SDL_WINDOW_RESIZABLE),
                 SDL_DestroyWindow, NO_WINDOW)),
      renderer(own(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer,
                   NO_WINDOW)),
      texture(own(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                    stageWidth, stageHeight),
                  SDL_DestroyTexture, NO_WINDOW))
{
    SDL_RenderSetLogicalSize(renderer.get(), stageWidth, stageHeight);
    // Only whole multiples are used: a window 2.7 times the stage's size shows it at 2, with
    // borders around it.
    SDL_RenderSetIntegerScale(renderer.get(), SDL_TRUE);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
}

void RendererWindow::show(const Image& picture)
{
    // The null rectangle means the whole texture, so the picture must have the stage's size. The
    // last argument is the length of a row in bytes.
    SDL_UpdateTexture(texture.get(), nullptr, picture.pixels.data(),
                      picture.width * static_cast<int>(sizeof(Argb)));
    // Clears the borders too, which the copy doesn't cover.
    SDL_RenderClear(renderer.get());
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
}

}
