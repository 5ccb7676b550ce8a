#pragma once

#include "host/Host.h"
#include "managers/MainManager.h"
#include "save/SaveData.h"

#include <utility>

namespace drov {

/// Saves and loads through the host's file dialogs. The game runs on while one is open, so an answer may
/// find that its menu has gone.
class SaveManager final : public MainManager, public Singleton<SaveManager> {
public:
    bool dialogIsOpen() const { return dialogOpen; }

    /// Both only while no dialog is open.
    void saveData();
    void loadSaveData();

    /// Begins the game of a file that has been picked, or refuses it. Both wait for an open start menu.
    void loadPickedFile();

    /// Whether a save has failed since this was last asked.
    bool takeSaveFailure() { return std::exchange(saveFailed, false); }

private:
    void saveAnswered(DialogResult result);
    void loadAnswered(DialogResult result, const std::string& bytes);
    void forgetDialog();
    SaveData currentGame() const;

    bool dialogOpen = false;
    bool saveFailed = false;
    bool filePicked = false;
    std::optional<SaveData> pickedGame;  ///< none when that file is no saved game
};

inline SaveManager& saveMngr()
{
    return SaveManager::instance();
}

}
