#pragma once

#include "graphics/CustomMc.h"

namespace drov {

/// Dusko's legs and tail.
class DuskoLegs final : public CustomMc {
public:
    explicit DuskoLegs(Character& dusko);

    /// The label that they show, without the power state.
    std::string_view pose() const;

    /// Whether this is the step of the stride on which the torso sits lower.
    bool dips() const;

    /// Shows the same pose in the colours of his present power state.
    void matchPowerState();

private:
    void checkFrame() override;
};

}
