/*
 * Declares the single-message box, which is also the base of the question with two answers.
 */
#pragma once

#include "messageBoxes/MessageBox.h"

namespace drov {

/// One message. Any key closes it.
class PlainMessageBox : public MessageBox {
public:
    explicit PlainMessageBox(std::string_view message) : msgStr(message) {}

    bool takeAnyKey(int keyCode) override;
    std::string text() const override { return msgStr; }

protected:
    static constexpr double TEXT_WIDTH = 374;  ///< px

    void setUpText() override;

    // A copy, so the text passed in need not outlive the constructor.
    std::string msgStr;
};

}
