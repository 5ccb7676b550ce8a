#pragma once

#include "graphics/CustomMc.h"

namespace drov {

/// Zintar's head: it follows the body's state with its face, and the power state with its crest or helmet.
class ZintarHead final : public CustomMc {
public:
    explicit ZintarHead(Character& zintar);

    /// Gives the crest a pale rim, without which it would be lost against a black backdrop.
    void createHairOutline();

    /// Keeps its face, and wears what goes with the character's power state.
    void matchPowerState();

    /// The face for a hit, and back to the one before it.
    void wince();
    void recover();

private:
    void checkFrame() override;
    std::string face() const;
    void showInWind(std::string_view face);
    void showHair(bool shown);

    std::shared_ptr<Clip> hairOutline;
};

}
