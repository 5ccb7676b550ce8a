#pragma once

#include "messageBoxes/MenuBox.h"

namespace drov {

class PauseMenu final : public MenuBox {
public:
    PauseMenu();

    /// The game resumes when the menu has shrunk away.
    void pressPseBtn() override;

    /// Makes way for the news, if a save has failed that the player has not been told of.
    void reportFailedSave();

private:
    void reachedMaxSize() override;
    void chooseItem(std::string_view item) override;
};

}
