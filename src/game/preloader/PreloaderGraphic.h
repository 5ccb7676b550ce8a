#pragma once

#include "assets/PackFormat.h"
#include "display/Clip.h"
#include "utils/CustomTimer.h"

namespace drov {

struct LoadProgress;

/// The loading screen: first a runner and a percentage, then only the percentage, over the title screen.
class PreloaderGraphic final : public Clip {
public:
    static constexpr std::uint64_t NUM_BYTES_TO_SHOW_TITLE_SCREEN = packformat::EARLY_PART_SIZE;

    /// Whether its own drawings and lettering are there yet.
    static bool hasArrived();

    /// Until then no game can begin, since its sounds may be missing.
    static bool finishedLoading();

    PreloaderGraphic();

    /// Of a pack that has not arrived in full.
    void show(const LoadProgress& loading);

private:
    void showPercentage(std::uint64_t bytes, std::uint64_t total);
    void animate();

    Clip& pelkoStg;
    Clip& percentLoadedMc;
    CustomTimer animTmr;
};

}
