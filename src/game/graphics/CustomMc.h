#pragma once

#include "display/Clip.h"

namespace drov {

class Character;

/// A part of a character that is animated apart from its body. The character steps it.
class CustomMc : public Clip {
public:
    CustomMc(std::string_view clipName, Character& character, bool hasPState2);

    bool stopAnim = false;

    /// What it returns to after the character's freeze.
    std::string hitFrameLabel;

    void animate();
    virtual std::string convLab(std::string_view pose) const;
    void setStopFrame(std::string_view pose);
    void setPlayFrame(std::string_view pose);

protected:
    /// After every step, also while it is stopped.
    virtual void checkFrame() {}

    Character& character;

private:
    bool hasPState2;
};

}
