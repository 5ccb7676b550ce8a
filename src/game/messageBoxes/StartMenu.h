#pragma once

#include "messageBoxes/MenuBox.h"

namespace drov {

/// The title screen's menu. No game can be begun from it until the whole pack has arrived.
class StartMenu final : public MenuBox {
public:
    StartMenu();

    void initiate() override;
    void cancel() override;

private:
    void reachedMaxSize() override;
    void chooseItem(std::string_view item) override;
    bool isLocked(std::string_view item) const override;
    void refuse(std::string_view reason);

    Connection click;
    Connection enterFrame;
};

}
