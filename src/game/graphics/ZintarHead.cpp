/*
 * Picks the frame of a head from the character's state and power state, and keeps an optional
 * outline of the hair in step with it. checkFrame() chooses the face, showInWind() adds the blown
 * variant, and face() strips the label back to the bare face, so that matchPowerState() and
 * wince() can set or store it.
 */
#include "graphics/ZintarHead.h"

#include "characters/Zintar.h"
#include "utils/Strings.h"

namespace drov {
namespace {

constexpr std::string_view WIND = "Wind";
constexpr Point HAIR_OUTLINE_POS{1, -4};
constexpr int OUTLINE_PLAIN = 1;  // frames of the outline
constexpr int OUTLINE_BLOWN = 2;

}

ZintarHead::ZintarHead(Character& zintar) : CustomMc("ZintarHead", zintar, true)
{
    stopAnim = true;
}

void ZintarHead::createHairOutline()
{
    hairOutline = create<Clip>("ZintarHairOutline");
    hairOutline->moveTo(HAIR_OUTLINE_POS.x, HAIR_OUTLINE_POS.y);
    matchPowerState();
}

void ZintarHead::matchPowerState()
{
    setStopFrame(face());
    showHair(character.pState == Character::DEF_PS);
}

void ZintarHead::wince()
{
    hitFrameLabel = face();
    setStopFrame("closedOpen");
}

void ZintarHead::recover()
{
    setStopFrame(hitFrameLabel);
}

void ZintarHead::checkFrame()
{
    const LevObj::State state = character.cState;
    if (state == Zintar::ST_STAND)
        setStopFrame("openClosed");
    else if (state == Zintar::ST_WALK)
        showInWind(drov::contains(character.currentLabel(), "-3") ? "covered" : "openClosed");
    else if (state == Zintar::ST_JUMP || state == Zintar::ST_SLIDE)
        showInWind("openOpen");
    else if (state == Zintar::ST_FLAG_SLIDE || state == Zintar::ST_VINE)
        setStopFrame("climb");

    // Comes last, since it goes by the label that the branches above may have changed.
    if (hairOutline)
        hairOutline->gotoAndStop(drov::contains(currentLabel(), WIND) ? OUTLINE_BLOWN : OUTLINE_PLAIN);
}

/// Without the wind, since a helmet has no blown frames.
std::string ZintarHead::face() const
{
    return std::string(before(before(currentLabel(), Character::PS_SEP_STR), WIND));
}

void ZintarHead::showInWind(std::string_view face)
{
    // A label without the wind gets it and one with it loses it, so repeated calls make the hair
    // flutter: openOpen, openOpenWind, openOpen.
    const bool blown = character.pState == Character::DEF_PS && !drov::contains(currentLabel(), WIND);
    setStopFrame(concat(face, blown ? WIND : ""));
}

void ZintarHead::showHair(bool shown)
{
    // hairOutline keeps the clip alive while it has no parent, so it can be put back.
    if (hairOutline && shown)
        addChild(hairOutline);
    else if (hairOutline)
        hairOutline->removeFromParent();
}

}
