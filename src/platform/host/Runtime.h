#pragma once

#include "assets/AssetLibrary.h"
#include "audio/Audio.h"
#include "core/Random.h"
#include "display/Stage.h"
#include "host/Host.h"
#include "time/Scheduler.h"

namespace drov {

/// How much of the pack has arrived. The host keeps it up to date.
struct LoadProgress {
    std::uint64_t bytesLoaded = 0;
    std::uint64_t bytesTotal = 0;  ///< 0 while it is not yet known

    bool complete() const { return bytesTotal > 0 && bytesLoaded == bytesTotal; }
};

/// Everything that a game runs on. One exists at a time, and it outlives all that was made for it.
///
/// A host makes it, puts the program on its stage, and then, for each displayed frame, delivers the input,
/// advances the scheduler, calls `displayFrame` and, if anybody is watching, takes the `picture`.
class Runtime {
public:
    Runtime(Host& host, int width, int height, AssetLibrary assets = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    Host& host;
    AssetLibrary assets;
    LoadProgress loading;
    Scheduler scheduler;
    Random random;
    Audio audio;

    Stage& stage() { return *root; }

    /// Runs one event, and then releases whatever it let go.
    void dispatch(const std::function<void()>& event);

    void keyDown(int keyCode);
    void keyUp(int keyCode);
    void typeText(std::string_view text);
    void mouseMove(Point position);
    void click(Point position);

    /// The frame event, then the render event if it was asked for.
    void displayFrame();

    /// Composites the stage.
    const Image& picture();

private:
    friend Runtime& runtime();
    static Runtime* current;

    std::shared_ptr<Stage> root;
    Image screen;
};

inline Runtime& runtime()
{
    return *Runtime::current;
}

}
