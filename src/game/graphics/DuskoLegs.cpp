/*
 * Loops the walk and strips the power state off the current label, so that poses can be compared
 * plainly.
 */
#include "graphics/DuskoLegs.h"

#include "characters/Character.h"
#include "utils/Strings.h"

namespace drov {
namespace {

constexpr std::string_view TORSO_DWN_FRM = "walk-2";

}

DuskoLegs::DuskoLegs(Character& dusko) : CustomMc("DuskoLegs", dusko, true) {}

std::string_view DuskoLegs::pose() const
{
    return before(currentLabel(), Character::PS_SEP_STR);
}

bool DuskoLegs::dips() const
{
    return pose() == TORSO_DWN_FRM;
}

void DuskoLegs::matchPowerState()
{
    // Rebuilds the label from the bare pose, because the current one may still name the earlier
    // power state.
    gotoAndStop(convLab(pose()));
}

void DuskoLegs::checkFrame()
{
    if (pose() == "walkEnd")
        setPlayFrame("walk-1");
}

}
