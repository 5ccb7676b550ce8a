#pragma once

#include "sound/CustomSound.h"

namespace drov {

/// The swell of Zintar's charge, which hands over to the charge loop.
class ZintarChargeStartSnd final : public CustomSound {
public:
    explicit ZintarChargeStartSnd(const SoundEntry& entry);

    void cleanUp() override;

private:
    void handOver();

    Timer rushTmr{[this] { handOver(); }};
};

}
