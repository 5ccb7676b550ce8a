#pragma once

#include "messageBoxes/PlainMessageBox.h"

#include <array>

namespace drov {

/// A question with two answers side by side, the negative one first.
class PlainMessageMenuBox : public PlainMessageBox {
public:
    using Answers = std::array<std::string_view, 2>;

    PlainMessageMenuBox(std::string_view message, Answers answers, bool suggestPositive = false);

    /// With whether the answer was the positive one. The box closes afterwards.
    Signal<bool> answered;

    void initiate() override;
    bool takeAnyKey(int) override { return false; }
    void pressLftBtn() override { switchAnswer(); }
    void pressRhtBtn() override { switchAnswer(); }
    void pressJmpBtn() override;

protected:
    void setUpText() override;

private:
    void switchAnswer();
    void showSelection();

    Answers answers;
    std::array<TextField*, 2> answerTxts{};
    std::shared_ptr<DisplayObject> SELECTOR;
    bool positive;
};

}
