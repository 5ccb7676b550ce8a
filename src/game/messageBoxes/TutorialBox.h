#pragma once

#include "messageBoxes/PlainMessageBox.h"

namespace drov {

/// A help text that names the player's own keys.
class TutorialBox final : public PlainMessageBox {
public:
    using PlainMessageBox::PlainMessageBox;

    /// It opens unasked, so a key that was meant for the game must not close it unread.
    bool interactive() const override { return PlainMessageBox::interactive() && !justOpened(); }

private:
    void setUpText() override;
};

}
