/*
 * Steps a clip by hand and turns poses into labels for the character's power state.
 */
#include "graphics/CustomMc.h"

#include "characters/Character.h"
#include "customClasses/MCAnimator.h"

namespace drov {

CustomMc::CustomMc(std::string_view clipName, Character& character, bool hasPState2)
    : Clip(clipName), character(character), hasPState2(hasPState2)
{
}

void CustomMc::animate()
{
    if (!stopAnim)
        MCAnimator::animate(*this);
    // Runs after the step, so an override can replace an end frame at once.
    checkFrame();
}

std::string CustomMc::convLab(std::string_view pose) const
{
    return Character::labelOf(pose, character.pState, hasPState2);
}

void CustomMc::setStopFrame(std::string_view pose)
{
    gotoAndStop(convLab(pose));
    stopAnim = true;
}

void CustomMc::setPlayFrame(std::string_view pose)
{
    // The clip itself is stopped here too; animate() steps it while stopAnim is false.
    gotoAndStop(convLab(pose));
    stopAnim = false;
}

}
