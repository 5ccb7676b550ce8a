/*
 * Builds decoration from a labelled frame and keeps it in the level's display list only while its
 * x lies in the window.
 */
#include "graphics/Scenery.h"

#include "level/Level.h"
#include "main/GlobalFunctions.h"
#include "utils/Strings.h"

namespace drov {

// A label with both "flag" and "Pole" is not cloth, so it stays on the scenery layer.
Scenery::Scenery(std::string_view label, std::string_view clipName)
    : Clip(clipName, label), flagCloth(drov::contains(label, "flag") && !drov::contains(label, "Pole"))
{
    for (const Placement& placement : frame().children) {
        if (placement.kind == Placement::Kind::Text)
            GlobalFunctions::replaceTextField(*this, placement.name);
    }
}

void Scenery::checkStgPos()
{
    Level& level = *Level::levelInstance;
    // A piece that already has a parent is left alone, so repeated calls do not add it twice.
    if (!level.inWindow(x, WINDOW_LEFT, WINDOW_RIGHT))
        removeFromParent();
    else if (!parent())
        level.addChild(share(*this));
}

PullyRope::PullyRope(std::string_view cornerLabel)
    : Scenery(drov::contains(cornerLabel, "Pink") ? "pink" : "gray", "PullyRope")
{
}

}
