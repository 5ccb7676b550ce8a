#pragma once

#include "messageBoxes/MessageBox.h"

namespace drov {

/// The box that holds the game's name. Any key counts as a click on the title screen.
class MessageBoxTitleContainer final : public MessageBox {
public:
    MessageBoxTitleContainer();

    bool takeAnyKey(int keyCode) override;

private:
    void setUpText() override;
    void reachedMaxSize() override;
};

}
