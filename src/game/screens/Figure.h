#pragma once

#include "data/Cast.h"
#include "display/Clip.h"

namespace drov {

/// A hero as the screens show it: a drawing that stands, walks on the spot and strikes poses.
class Figure final : public Clip {
public:
    /// Takes the place of a layout's child, which is named after the hero: "pelkoStg".
    static Figure& placeIn(Clip& layout, const CastMember& hero, int pState);

    Figure(const CastMember& hero, int pState);

    const CastMember& hero;
    const int pState;

    /// Poses are labels without the power state.
    void stopOn(std::string_view pose);
    void playFrom(std::string_view pose);
    void stand() { stopOn("stand"); }
    void walk();

    /// Whether it shows that pose, or the frame so many after it.
    bool isOn(std::string_view pose, int framesLater = 0) const;

    /// One frame on, unless it is stopped. A walk loops.
    void animate();

    /// Lets the wind move a bare crest, if it has one.
    void ruffle();

private:
    std::string labelOf(std::string_view pose) const;

    bool stopAnim = true;
};

}
