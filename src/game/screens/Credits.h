#pragma once

#include "display/Container.h"
#include "utils/CustomTimer.h"

namespace drov {

class TextField;

/// Rolls up the stage until its tail stands in the middle, and then brings back the title screen.
class Credits final : public Container {
public:
    using Texts = std::vector<std::shared_ptr<TextField>>;

    /// It takes over the texts that are showing, given from the top down, and pushes them along.
    explicit Credits(Texts showing);

private:
    void scroll();

    Texts rising;  ///< from the top down; the last is the credits themselves
    std::shared_ptr<TextField> tail;
    CustomTimer scrollTmr;
    CustomTimer restartGameTmr;
};

}
