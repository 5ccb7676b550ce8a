#pragma once

#include "managers/MainManager.h"

#include <string>
#include <vector>

namespace drov {

class MessageBox;

/// Keeps what outlives a box: the menu's row, and the level's freeze during a series of tutorials.
class MessageBoxManager final : public MainManager, public Singleton<MessageBoxManager> {
public:
    /// The pause menu while the game is paused, or else the start menu, will follow that box.
    void writeNextMainMenu(MessageBox& box) const;

    /// The row on which the next menu opens.
    int lastMenuPosition() const { return menuPosition; }
    void saveLastMenuPosition(int row) { menuPosition = row; }
    void resetLastMenuPosition() { menuPosition = 0; }

    void recommendNewVersionOnce();

    /// Shows one or more texts, one box after another. A running level is frozen until the last has gone.
    void tutorialStart(const std::vector<std::string>& texts);

private:
    void tutorialEnd();

    int menuPosition = 0;
    bool showedNewVersionMsg = false;
    bool playerStopAnim = false;  ///< as it was before the tutorials
};

inline MessageBoxManager& msgBxMngr()
{
    return MessageBoxManager::instance();
}

}
