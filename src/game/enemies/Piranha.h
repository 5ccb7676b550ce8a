#pragma once

#include "enemies/Enemy.h"

namespace drov {

/// The eel-weed. It rises out of a pipe and sinks back, and stays down while the character is close by.
class Piranha final : public Enemy {
public:
    static constexpr State ST_BELOW = "below";
    static constexpr State ST_RISE = "rise";
    static constexpr State ST_ABOVE = "above";
    static constexpr State ST_LOWER = "lower";

    explicit Piranha(Cell cell);

    void initiate() override;
    void rearm() override;
    void die() override;
    Partners partners() const override { return FREE_ROAMING; }

protected:
    void updateLoc() override;
    void checkFrame() override { loop("open", "close"); }

private:
    void lieInWait();
    void restAt(double footY, State state);
    void endRest();
    bool playerIsClose() const;
    double bottomY() const;

    double topY = 0;  ///< of its foot when it is fully out
    bool readyToRise = false;
    ObjectTimer waitTmr;
};

}
