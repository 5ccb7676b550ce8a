#pragma once

#include "display/Clip.h"

namespace drov::MCAnimator {

/// One frame on. It holds on the last frame: loops are the clip's owner's business.
inline void animate(Clip& clip)
{
    clip.gotoAndStop(clip.currentFrame() + 1);
}

/// Turns a loop whose end label marks the frame that is no longer shown.
inline void wrap(Clip& clip, std::string_view start, std::string_view end)
{
    if (clip.currentFrameLabel() == end)
        clip.gotoAndStop(start);
}

}
