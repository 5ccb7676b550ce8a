#pragma once

#include "messageBoxes/MessageBox.h"

namespace drov {

class SendEmailForm;

/// The box that holds the feedback form. It sends what was typed, and hides behind the boxes that report
/// on it, so that nothing has to be typed twice.
class MessageBoxSpriteContainer final : public MessageBox {
public:
    explicit MessageBoxSpriteContainer(std::string recipient) : recipient(std::move(recipient)) {}

    /// Whether the mail script's answer says that the message went out.
    static bool confirmsSending(std::string_view reply);

    /// A second click on "send" must not send again while the box shrinks.
    bool interactive() const override { return MessageBox::interactive() && !readyToShrink(); }

private:
    void setUpText() override;
    void reachedMaxSize() override;
    void close();
    void send();
    void complain(std::string_view message);
    void reportOutcome(bool sent);

    std::string recipient;
    std::shared_ptr<SendEmailForm> form;
};

}
