#pragma once

#include "messageBoxes/MessageBox.h"

/// The boxes that ask for "cancel" or "okay". Each is made but not yet opened.
namespace drov::Invitations {

// These open a page in the browser.
std::shared_ptr<MessageBox> gamePadInfo();
std::shared_ptr<MessageBox> playNewVersion();
std::shared_ptr<MessageBox> recommendNewVersion();

// These lead to the feedback form, and from there to the main menu. No menu offers them at present.
std::shared_ptr<MessageBox> sendFeedback();
std::shared_ptr<MessageBox> reportABug();

}
