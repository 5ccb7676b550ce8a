#pragma once

#include "characters/RecoloredCopy.h"
#include "main/ObjectTimer.h"

namespace drov {

/// The charge that builds up in Zintar's cannon while attack is held: its stages, its hum and its colours.
class ZintarCharge {
public:
    enum class Strength { Plain, Weak, Strong };

    /// `onVisible` is called when a charge reaches the first stage that can be seen and heard.
    ZintarCharge(LevObj& owner, std::function<void()> onVisible);

    void start();

    /// Ends the charge and its hum.
    void reset();

    bool visible() const { return chargeState != Stage::Normal; }

    /// The shot that letting go would give now; `Plain` is none.
    Strength strength() const;

    /// The next step of its flashing: what replaces the key colours of that power state.
    ColorTriple nextColors(int pState);

private:
    enum class Stage { Normal, ChargeStart, ChargeOutline2, WeakCharge, FullCharge };

    void chargeInt();

    std::function<void()> onVisible;
    ObjectTimer chargeTmr;
    Stage chargeState = Stage::Normal;
    int chargeCtr = 0;  ///< the step of its flashing, from 1
};

}
