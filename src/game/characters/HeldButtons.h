#pragma once

#include "interfaces/IKeyPressable.h"

#include <array>

namespace drov {

/// The buttons that a character holds. A character adds its moves by overriding the handlers, and scripted
/// sequences steer it by setting the flags.
class HeldButtons : public IKeyPressable, public IKeyReleasable {
public:
    bool upBtn = false;
    bool dwnBtn = false;
    bool lftBtn = false;
    bool rhtBtn = false;
    bool jmpBtn = false;  ///< no press sets it; only `ButtonManager::sendPlayerBtns` does
    bool atkBtn = false;
    bool spcBtn = false;

    void pressUpBtn() override { upBtn = true; }
    void pressDwnBtn() override { dwnBtn = true; }
    void pressLftBtn() override { lftBtn = true; }
    void pressRhtBtn() override { rhtBtn = true; }
    void pressAtkBtn() override { atkBtn = true; }
    void pressSpcBtn() override { spcBtn = true; }

    void relUpBtn() override { upBtn = false; }
    void relDwnBtn() override { dwnBtn = false; }
    void relLftBtn() override { lftBtn = false; }
    void relRhtBtn() override { rhtBtn = false; }
    void relJmpBtn() override { jmpBtn = false; }
    void relAtkBtn() override { atkBtn = false; }
    void relSpcBtn() override { spcBtn = false; }

    /// Remembers the held buttons when play stops, and afterwards releases those that were let go.
    void setPauseBtns();
    void relPauseBtns();

protected:
    ~HeldButtons() = default;

    /// 1 while only right is held, -1 while only left is, else 0.
    int heldDirection() const { return int{rhtBtn} - int{lftBtn}; }

private:
    std::array<bool, 7> heldAtPause{};
};

}
