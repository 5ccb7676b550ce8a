#pragma once

#include "messageBoxes/MessageBox.h"

namespace drov {

/// The first of the boxes that rebind the keys: it lists the present ones, a prompt for each action follows,
/// and a last box asks whether to keep the new ones. The main menu follows that one.
std::shared_ptr<MessageBox> createSetButtonsDialog();

}
