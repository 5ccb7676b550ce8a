#pragma once

#include "Settings.h"
#include "core/Signal.h"
#include "display/Container.h"

namespace drov {

class PreloaderGraphic;

/// What a host puts on the stage. It shows the pack's arrival, and starts the game as soon as enough of it
/// is there for the title screen.
class Program final : public Container {
public:
    explicit Program(Settings settings) : settings(std::move(settings)) {}

private:
    void addedLsr() override;
    void followLoading();
    void startGame();

    Settings settings;
    Weak<PreloaderGraphic> preloaderGraphic;
    Connection enterFrame;
    bool gameStarted = false;
};

}
