#pragma once

#include "ground/Ground.h"

namespace drov {

/// A mortar that now and then fires a rocket at the character, unless the character is right next to it.
class Canon final : public Ground {
public:
    Canon();

    void initiate() override;

private:
    void reload();
    void fire();

    ObjectTimer shootTmr;
};

}
