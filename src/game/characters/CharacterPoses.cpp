/*
 * Builds frame labels from a pose and the power state, and moves between them so that a pose
 * survives a change of power. savePose and restorePose bracket a sequence that interrupts the
 * animation.
 */
#include "characters/Character.h"

#include "level/Cell.h"
#include "utils/Strings.h"

namespace drov {

std::string Character::labelOf(std::string_view pose, int pState, bool hasPState2)
{
    // With pState 2 and no frames for it, the suffix is 1. The suffix is one character, so states
    // must stay within 0 to 9.
    return concat(pose, PS_SEP_STR, static_cast<char>('0' + (pState == 2 && !hasPState2 ? 1 : pState)));
}

std::string Character::convLab(std::string_view pose) const
{
    return labelOf(pose, pState, identity.pState2);
}

std::string Character::currentPose() const
{
    return std::string(before(currentLabel(), PS_SEP_STR));
}

void Character::moveToFrame(std::string_view pose)
{
    if (!lockFrame)
        AnimatedObject::moveToFrame(pose);
}

std::string Character::getParFrame(std::string_view pose) const
{
    const int step = Cell(currentLabel()).digit("-");
    // With 3 parallel frames, step 5 maps to 2 and step 3 stays 3.
    return concat(pose, '-', std::to_string(step > numParFrames ? step - numParFrames : step));
}

void Character::animate(AnimClock clock)
{
    AnimatedObject::animate(clock);
    if (clock == ANIM_SLOW_TMR && swapPair)
        swapPs();
    if (clock == flashAnimTmr && replaceColor)
        flash();
}

void Character::changePwrState()
{
    if (const std::string pose = currentPose(); getLabNum(pose) != 0)
        moveToFrame(pose);
}

void Character::savePose()
{
    hitFrameLabel = currentPose();
    hitStopAnim = stopAnim;
}

void Character::restorePose()
{
    // Falls back to standing if the saved pose has no label.
    setStopFrame(getLabNum(hitFrameLabel) != 0 ? std::string_view(hitFrameLabel) : "stand");
    stopAnim = hitStopAnim;
}

}
