#pragma once

#include "assets/Image.h"
#include "sdl/Letterbox.h"
#include "sdl/RendererProbe.h"
#include "sdl/Sdl.h"

#include <functional>

namespace drov {

/// That the game found no display to open its window on, and so none to show a box on either.
struct NoDisplay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Shows the stage at a whole multiple of its size, letterboxed. Mouse events arrive in stage pixels.
///
/// Without a graphics card the game enlarges the picture itself, straight into the window's pixels, and
/// sends the desktop only the stage, not the bars. With one, the card does it in step with the display.
/// The window opens the first way and changes over if a card answers.
class Window {
public:
    static constexpr auto TITLE = "Drovanta";

    /// Says a line to the player.
    using Report = std::function<void(const std::string&)>;

    /// Throws NoDisplay when there is no display. Must be made while the game has one thread. What keeps the
    /// window from a graphics card that it might have had is reported.
    Window(int stageWidth, int stageHeight, Report report);

    void setIcon(const Image& art);
    void show(const Image& picture);

    /// Takes note of the window's own events, and puts mouse positions in stage pixels.
    void handle(SDL_Event& event);

    /// Of the display that the window is on, in Hz; 0 if it is unknown.
    int refreshRate() const;

private:
    /// SDL's video, started on a driver that shows something.
    struct Video {
        Video();
        SdlSubsystem running;
    };

    void applyIcon();
    void useCardIfThere();
    void openRenderer(Uint32 flags);
    void showOnRenderer(const Image& picture);
    void showInWindow(const Image& picture);

    int stageWidth;
    int stageHeight;
    Report report;
    RendererProbe probe;
    bool probeHeard = false;
    Video video;
    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Renderer> renderer;  ///< none while the game draws into the window itself
    SdlPointer<SDL_Texture> texture;
    Image icon;  ///< enlarged

    // How the game draws into the window itself.
    Letterbox box;
    int shownWidth = 0;  ///< px of the window when the bars were last drawn
    int shownHeight = 0;
    bool barsStale = true;
};

}
