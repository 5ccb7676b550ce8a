/*
 * Delivers releases that happened while play was stopped, by comparing the flags saved at the
 * pause with the present ones.
 */
#include "characters/HeldButtons.h"

namespace drov {
namespace {

struct Button {
    bool HeldButtons::*held;
    void (HeldButtons::*release)();
};

constexpr std::array<Button, 7> BUTTONS{{
    {&HeldButtons::upBtn, &HeldButtons::relUpBtn},
    {&HeldButtons::dwnBtn, &HeldButtons::relDwnBtn},
    {&HeldButtons::lftBtn, &HeldButtons::relLftBtn},
    {&HeldButtons::rhtBtn, &HeldButtons::relRhtBtn},
    {&HeldButtons::atkBtn, &HeldButtons::relAtkBtn},
    {&HeldButtons::jmpBtn, &HeldButtons::relJmpBtn},
    {&HeldButtons::spcBtn, &HeldButtons::relSpcBtn},
}};

}

void HeldButtons::setPauseBtns()
{
    for (std::size_t i = 0; i < BUTTONS.size(); ++i)
        heldAtPause[i] = this->*BUTTONS[i].held;
}

void HeldButtons::relPauseBtns()
{
    for (std::size_t i = 0; i < BUTTONS.size(); ++i) {
        // The call goes through the virtual handler, so a character's own release move runs too. A
        // button first pressed during the pause is left alone.
        if (heldAtPause[i] && !(this->*BUTTONS[i].held))
            (this->*BUTTONS[i].release)();
    }
}

}
