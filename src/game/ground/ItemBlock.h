#pragma once

#include "ground/Brick.h"

namespace drov {

/// The block with the glowing rune. It always holds something, if only a coin, and may start hidden.
class ItemBlock final : public Brick {
public:
    explicit ItemBlock(Cell cell);

    void getPickup(Cell object) override;

private:
    void enlist() override;
    void animate(AnimClock clock) override;
    std::string_view restLabel() const override;

    bool invisible;
};

}
