#pragma once

#include "core/Signal.h"
#include "display/Container.h"

namespace drov {

/// What a host puts on the stage. It starts the game once the pack has arrived.
class Program final : public Container {
private:
    void addedLsr() override;
    void startWhenLoaded();

    Connection enterFrame;
};

}
