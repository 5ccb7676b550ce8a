#pragma once

#include "core/Signal.h"
#include "display/Clip.h"
#include "text/UrlVariables.h"

namespace drov {

class MessageBox;

/// Four inputs, and two labels that answer the mouse while the box around them is interactive.
class SendEmailForm final : public Clip {
public:
    static bool isEmailAddress(const std::string& text);

    explicit SendEmailForm(const MessageBox& spriteContainer);

    Signal<> sendClicked;
    Signal<> cancelClicked;

    void takeFocus();

    /// What has been typed, under the names by which it is posted.
    UrlVariables::Variables entries();

private:
    void setUpLabel(std::string_view name, Signal<>& clicked);

    const MessageBox& spriteContainer;
};

}
