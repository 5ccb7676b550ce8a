#include "sdl/Window.h"

#include <algorithm>

namespace drov {

namespace {

constexpr int TITLE_BAR_HEIGHT = 40;  // px; a guess, since it is only known once the window is open
constexpr int ICON_SIZE = 128;        // px; enlarged here, because the desktop would blur it
constexpr auto NO_WINDOW = "cannot open a window";

/// For want of a display SDL falls back on a driver that shows nothing, which is of no use unless asked for.
void requireDisplay()
{
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("there is no display");
}

SDL_Window* openWindow(int width, int height)
{
    requireDisplay();
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int multiple = std::max(1, std::min(desktop.w / width, (desktop.h - TITLE_BAR_HEIGHT) / height));
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_CreateWindow(Window::TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * multiple,
                            height * multiple, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

int pitchOf(const Image& image)
{
    return image.width * static_cast<int>(sizeof(Argb));
}

}

Window::Window(int stageWidth, int stageHeight)
    : video(SDL_INIT_VIDEO, "there is no display"),
      window(own(openWindow(stageWidth, stageHeight), SDL_DestroyWindow, NO_WINDOW)),
      renderer(own(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer,
                   NO_WINDOW)),
      texture(own(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                    stageWidth, stageHeight),
                  SDL_DestroyTexture, NO_WINDOW))
{
    SDL_SetWindowMinimumSize(window.get(), stageWidth, stageHeight);
    SDL_RenderSetLogicalSize(renderer.get(), stageWidth, stageHeight);
    SDL_RenderSetIntegerScale(renderer.get(), SDL_TRUE);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
}

void Window::setIcon(const Image& art)
{
    if (art.pixels.empty())
        return;
    const int zoom = std::max(1, ICON_SIZE / std::max(art.width, art.height));
    Image icon(art.width * zoom, art.height * zoom);
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x)
            icon.at(x, y) = art.at(x / zoom, y / zoom);
    }
    const auto surface = own(SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height,
                                                                32, pitchOf(icon), SDL_PIXELFORMAT_ARGB8888),
                             SDL_FreeSurface, "cannot make the icon");
    SDL_SetWindowIcon(window.get(), surface.get());
}

void Window::show(const Image& picture)
{
    SDL_UpdateTexture(texture.get(), nullptr, picture.pixels.data(), pitchOf(picture));
    SDL_RenderClear(renderer.get());
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
}

int Window::refreshRate() const
{
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return mode.refresh_rate;
}

}
