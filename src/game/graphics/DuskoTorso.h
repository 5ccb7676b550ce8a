#pragma once

#include "graphics/CustomMc.h"

namespace drov {

/// Dusko from the belt up, with his rifle. It looks the same in every power state.
class DuskoTorso final : public CustomMc {
public:
    explicit DuskoTorso(Character& dusko) : CustomMc("DuskoTorso", dusko, false) {}

    std::string convLab(std::string_view pose) const override { return std::string(pose); }

private:
    void checkFrame() override
    {
        if (currentLabel() == "walkEnd")
            setPlayFrame("walk-1");
    }
};

}
