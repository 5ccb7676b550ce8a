#pragma once

#include "host/Runtime.h"
#include "sdl/Input.h"
#include "sdl/SoundDevice.h"
#include "sdl/Window.h"
#include "services/DesktopHost.h"
#include "services/Mixer.h"
#include "services/PackLoader.h"

namespace drov {

/// A runtime in a window, with speakers, fed from the pack file.
class Application {
public:
    Application(int stageWidth, int stageHeight);
    ~Application();

    Stage& stage() { return game.stage(); }

    /// Returns when the window is closed.
    void run();

private:
    void openSound();
    void takeAssets();

    /// False once the window has been closed, or a signal has asked the game to end.
    bool takeInput();

    std::filesystem::path dataFolder;
    Window window;
    Mixer mixer;
    DesktopHost host;
    Runtime game;
    Input input;
    PackLoader loader;
    std::optional<SoundDevice> soundDevice;  ///< after `game`, so that it stops reading before the sounds go
    bool iconSet = false;
    bool soundTried = false;
};

}
