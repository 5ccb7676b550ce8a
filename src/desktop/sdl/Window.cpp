#include "sdl/Window.h"

#include <algorithm>
#include <utility>

namespace drov {

namespace {

constexpr int TITLE_BAR_HEIGHT = 40;  // px; a guess, since it is only known once the window is open
constexpr int ICON_SIZE = 128;        // px; enlarged here, because the desktop would blur it
constexpr auto NO_DISPLAY = "there is no display";
constexpr auto NO_WINDOW = "cannot open a window";
constexpr Uint32 BAR_COLOUR = 0x000000;

/// For want of a display SDL falls back on a driver that shows nothing, which is of no use unless asked for.
bool showsNothing()
{
    const std::string driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

SDL_Window* openWindow(int width, int height)
{
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int multiple = std::max(1, std::min(desktop.w / width, (desktop.h - TITLE_BAR_HEIGHT) / height));
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Else SDL would put an OpenGL renderer behind the window's pixels, which is all cost without a card.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateWindow(Window::TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * multiple,
                            height * multiple, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

int pitchOf(const Image& image)
{
    return image.width * static_cast<int>(sizeof(Argb));
}

/// Whether the game's pixels go into the surface as they are: 32 bits of red, green and blue, any alpha.
bool takesArgb(const SDL_Surface& surface)
{
    const Uint32 format = surface.format->format;
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

}

// SDL's own failure to start its video is as much a want of a display.
Window::Video::Video()
try : running(SDL_INIT_VIDEO, NO_DISPLAY) {
    if (showsNothing())
        throw NoDisplay(NO_DISPLAY);
} catch (const SdlError& failure) {
    throw NoDisplay(failure.what());
}

Window::Window(int stageWidth, int stageHeight, Report report)
    : stageWidth(stageWidth), stageHeight(stageHeight), report(std::move(report)),
      window(own(openWindow(stageWidth, stageHeight), SDL_DestroyWindow, NO_WINDOW)),
      renderer(nullptr, SDL_DestroyRenderer), texture(nullptr, SDL_DestroyTexture)
{
    SDL_SetWindowMinimumSize(window.get(), stageWidth, stageHeight);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    box = Letterbox::fit(width, height, stageWidth, stageHeight);
}

void Window::setIcon(const Image& art)
{
    if (art.pixels.empty())
        return;
    const int zoom = std::max(1, ICON_SIZE / std::max(art.width, art.height));
    icon = Image(art.width * zoom, art.height * zoom);
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x)
            icon.at(x, y) = art.at(x / zoom, y / zoom);
    }
    applyIcon();
}

void Window::applyIcon()
{
    const auto surface = own(SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height,
                                                                32, pitchOf(icon), SDL_PIXELFORMAT_ARGB8888),
                             SDL_FreeSurface, "cannot make the icon");
    SDL_SetWindowIcon(window.get(), surface.get());
}

void Window::show(const Image& picture)
{
    useCardIfThere();
    if (renderer)
        showOnRenderer(picture);
    else
        showInWindow(picture);
}

void Window::handle(SDL_Event& event)
{
    if (event.type == SDL_WINDOWEVENT) {
        // The mouse may move before the next picture is drawn at the new size.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            box = Letterbox::fit(event.window.data1, event.window.data2, stageWidth, stageHeight);
        // Uncovered parts of the bars may come back in any colour.
        barsStale = barsStale || event.window.event == SDL_WINDOWEVENT_EXPOSED;
        return;
    }
    if (renderer)
        return;  // which has done it already
    if (event.type == SDL_MOUSEMOTION)
        box.toStage(event.motion.x, event.motion.y);
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
        box.toStage(event.button.x, event.button.y);
}

int Window::refreshRate() const
{
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return mode.refresh_rate;
}

void Window::useCardIfThere()
{
    if (renderer || probeHeard)
        return;
    const auto name = probe.answer();
    if (!name)
        return;
    probeHeard = true;
    // Where nothing was learnt the window stays as it is, which is how it draws without a card.
    if (!probe.failure().empty()) {
        report("drawing without a graphics card, as the process that asks OpenGL for one " + probe.failure());
        return;
    }
    if (isSoftwareRenderer(*name))
        return;
    openRenderer(SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The renderer may have had to make the window anew, which forgets the icon.
    if (!icon.pixels.empty())
        applyIcon();
}

void Window::openRenderer(Uint32 flags)
{
    renderer = own(SDL_CreateRenderer(window.get(), -1, flags), SDL_DestroyRenderer, NO_WINDOW);
    texture = own(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                    stageWidth, stageHeight),
                  SDL_DestroyTexture, NO_WINDOW);
    SDL_SetWindowMinimumSize(window.get(), stageWidth, stageHeight);
    SDL_RenderSetLogicalSize(renderer.get(), stageWidth, stageHeight);
    SDL_RenderSetIntegerScale(renderer.get(), SDL_TRUE);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
}

void Window::showOnRenderer(const Image& picture)
{
    SDL_UpdateTexture(texture.get(), nullptr, picture.pixels.data(), pitchOf(picture));
    SDL_RenderClear(renderer.get());  // a card's frames come back undefined, and clearing costs it nothing
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
}

void Window::showInWindow(const Image& picture)
{
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    if (!surface)
        throw SdlError(NO_WINDOW);
    if (!takesArgb(*surface)) {
        // A desktop of another depth: SDL's own drawing converts the colours.
        openRenderer(SDL_RENDERER_SOFTWARE);
        showOnRenderer(picture);
        return;
    }

    if (surface->w != shownWidth || surface->h != shownHeight)
        barsStale = true;
    if (barsStale) {
        SDL_FillRect(surface, nullptr, BAR_COLOUR);
        box = Letterbox::fit(surface->w, surface->h, stageWidth, stageHeight);
        shownWidth = surface->w;
        shownHeight = surface->h;
    }
    if (SDL_MUSTLOCK(surface))
        SDL_LockSurface(surface);
    box.draw(picture, static_cast<std::uint32_t*>(surface->pixels),
             surface->pitch / static_cast<int>(sizeof(std::uint32_t)), surface->w, surface->h);
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);

    const SDL_Rect stage{box.left, box.top, std::min(box.width, surface->w),
                         std::min(box.height, surface->h)};
    if (std::exchange(barsStale, false))
        SDL_UpdateWindowSurface(window.get());
    else
        SDL_UpdateWindowSurfaceRects(window.get(), &stage, 1);
}

}
