/*
 * Looks at the loading progress at every frame until it is complete: the percentage graphic
 * appears once it has arrived, and the game starts once enough bytes are there or everything is.
 */
#include "Program.h"

#include "Drovanta.h"
#include "host/Runtime.h"
#include "main/GlobVars.h"
#include "preloader/PreloaderGraphic.h"

namespace drov {

void Program::addedLsr()
{
    mask = Rect{0, 0, STAGE_WIDTH, STAGE_HEIGHT};
    runtime().host.beacon(settings.beaconUrl, settings.beaconSiteId);
    enterFrame = runtime().stage().enterFrame.connect([this] { followLoading(); });
    // A first look without waiting for a frame; `enterFrame` is already set, so a pack that is
    // complete by now can disconnect it.
    followLoading();
}

void Program::followLoading()
{
    const LoadProgress& loading = runtime().loading;
    if (loading.complete()) {
        enterFrame.disconnect();
        if (preloaderGraphic)
            preloaderGraphic->removeFromParent();
        startGame();
        return;
    }

    if (!preloaderGraphic && PreloaderGraphic::hasArrived())
        preloaderGraphic = add<PreloaderGraphic>();
    // True again at each later frame, which `startGame` absorbs with its flag.
    if (loading.bytesLoaded >= PreloaderGraphic::NUM_BYTES_TO_SHOW_TITLE_SCREEN)
        startGame();
    if (preloaderGraphic)
        preloaderGraphic->show(loading);
}

void Program::startGame()
{
    // Beneath the percentage, which goes on counting over the title screen.
    if (!std::exchange(gameStarted, true))
        addChildAt(create<Drovanta>(settings), 0);
}

}
