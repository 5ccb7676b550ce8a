/*
 * Shows how far loading has come, in two stages that each count from 0 per cent. show() sets the
 * runner's place and the figure from the bytes that have arrived, while a timer steps the
 * animations, so they keep moving when no bytes come in. hasArrived() has to hold before one is
 * made, because its clip and lettering come out of the pack itself.
 */
#include "preloader/PreloaderGraphic.h"

#include "host/Runtime.h"
#include "main/GlobVars.h"
#include "main/GlobalFunctions.h"
#include "utils/Strings.h"

namespace drov {
namespace {

constexpr std::string_view CLIP_NAME = "PreloaderGraphic";
constexpr double ANIM_SPEED = 100;  // ms a frame

void stepRound(Clip& clip)
{
    // Frames count from 1: of 8 frames, 3 leads to 4 and 8 back to 1.
    clip.gotoAndStop(clip.currentFrame() % clip.totalFrames() + 1);
}

}

bool PreloaderGraphic::hasArrived()
{
    return runtime().assets.hasClip(CLIP_NAME) && runtime().assets.hasFont(TF_MAIN.font);
}

bool PreloaderGraphic::finishedLoading()
{
    return runtime().loading.complete();
}

PreloaderGraphic::PreloaderGraphic()
    : Clip(CLIP_NAME), pelkoStg(child("pelkoStg")), percentLoadedMc(child("percentLoadedMc")),
      animTmr(ANIM_SPEED, CustomTimer::ENDLESS, [this] { animate(); })
{
    child<TextField>("captionStg").dropShadow = true;
    percentLoadedMc.child<TextField>("coinDispTxtStg").dropShadow = true;
    percentLoadedMc.child<TextField>("percentSignStg").dropShadow = true;
    animTmr.start();
}

void PreloaderGraphic::show(const LoadProgress& loading)
{
    constexpr std::uint64_t EARLY = NUM_BYTES_TO_SHOW_TITLE_SCREEN;
    if (loading.bytesLoaded < EARLY) {
        pelkoStg.x = STAGE_WIDTH * static_cast<double>(loading.bytesLoaded) / EARLY;
        showPercentage(loading.bytesLoaded, EARLY);
    } else {
        gotoAndStop("overTitleScreen");
        // With an early part of 1000 bytes, 2000 loaded of 5000 gives 100 * 1000 / 4000 = 25. The
        // total is above EARLY here as long as the pack is incomplete, so the divisor is not zero.
        showPercentage(loading.bytesLoaded - EARLY, loading.bytesTotal - EARLY);
    }
}

void PreloaderGraphic::showPercentage(std::uint64_t bytes, std::uint64_t total)
{
    // Whole-number division rounds down, so 100 is not shown before the last byte; 7 is written as
    // 07.
    percentLoadedMc.child<TextField>("coinDispTxtStg")
        .setText(zeroPadded(std::to_string(100 * bytes / total), 2));
}

void PreloaderGraphic::animate()
{
    stepRound(pelkoStg);
    stepRound(percentLoadedMc.child("coinSymbol"));
}

}
