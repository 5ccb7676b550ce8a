/*
 * Draws a hero for the screens by turning pose names into frame labels that include the power
 * state. `stopOn` and `playFrom` both jump to a label and differ in the flag they leave behind,
 * which `animate` checks before it takes a step.
 */
#include "screens/Figure.h"

#include "customClasses/MCAnimator.h"
#include "utils/Strings.h"

namespace drov {
namespace {

struct Drawing {
    std::string_view clipName;
    std::string_view startWalkFrame;
    std::string_view endWalkFrame;
};

/// By character number.
constexpr std::array<Drawing, Cast::ALL.size()> DRAWINGS{{{"DuskoFigure", "walk-1", "walk-6"},
                                                          {"Tavrin", "walkStart", "walkEnd"},
                                                          {"Pelko", "walk-1", "walk-3"},
                                                          {"Zintar", "walk-1", "walk-4"},
                                                          {"Orvane", "walk-1", "walk-3"},
                                                          {"Morlac", "walkStart", "walkEnd"},
                                                          {"Jurok", "walkStart", "walk-6"}}};

}

Figure& Figure::placeIn(Clip& layout, const CastMember& hero, int pState)
{
    return layout.replaceChild(concat(hero.key, "Stg"), create<Figure>(hero, pState));
}

// The member refers to the entry in `Cast::ALL`, not to the argument, so the figure does not
// depend on how long the caller's object lives.
Figure::Figure(const CastMember& hero, int pState)
    : Clip(DRAWINGS.at(hero.num).clipName), hero(Cast::ALL.at(hero.num)), pState(pState)
{
    stand();
    // His helmet is all that shows power state 2.
    if (hero.num == Cast::ZINTAR.num)
        child("head").gotoAndStop(concat("openClosed_", std::to_string(pState)));
}

// Heroes without drawings for power state 2 use those of state 1: "jump" in state 2 becomes
// "jump_1" for them and "jump_2" for the others. State 3 is passed through as it is.
std::string Figure::labelOf(std::string_view pose) const
{
    return concat(pose, "_", std::to_string(pState == 2 && !hero.pState2 ? 1 : pState));
}

void Figure::stopOn(std::string_view pose)
{
    gotoAndStop(labelOf(pose));
    stopAnim = true;
}

void Figure::playFrom(std::string_view pose)
{
    gotoAndStop(labelOf(pose));
    stopAnim = false;
}

void Figure::walk()
{
    playFrom(DRAWINGS[hero.num].startWalkFrame);
}

bool Figure::isOn(std::string_view pose, int framesLater) const
{
    return currentFrame() == frameOf(labelOf(pose)) + framesLater;
}

void Figure::animate()
{
    if (stopAnim)
        return;
    // The last walk frame jumps back to the first instead of stepping on into whatever follows it.
    // Other poses have no such loop and run on until something stops them.
    if (isOn(DRAWINGS[hero.num].endWalkFrame))
        walk();
    else
        MCAnimator::animate(*this);
}

void Figure::ruffle()
{
    if (hero.num != Cast::ZINTAR.num || pState != 1)
        return;
    Clip& head = child("head");
    // Each call swaps the two crest drawings, so calling it regularly makes the crest flutter.
    head.gotoAndStop(drov::contains(head.currentLabel(), "Wind") ? "openClosed_1" : "openClosedWind_1");
}

}
