/*
 * Rebinds the keys through a chain of boxes. A yes to the opening box chains the prompt for
 * ACTION_LEFT; each prompt offers its key to the button manager and chains the prompt for the next
 * action. The last prompt chains a box whose answer either writes the new keys or discards them.
 * Until then the choices are only pending, in the button manager.
 */
#include "messageBoxes/SetButtonsDialog.h"

#include "managers/ButtonManager.h"
#include "managers/MessageBoxManager.h"
#include "managers/SoundManager.h"
#include "messageBoxes/MessageBoxSounds.h"
#include "messageBoxes/PlainMessageMenuBox.h"
#include "text/KeyCodeToString.h"
#include "text/MenuBoxItems.h"
#include "text/MessageBoxMessages.h"
#include "utils/Strings.h"

namespace drov {
namespace {

using namespace MessageBoxMessages;
using namespace MessageBoxSounds;
using KeyCodeToString::withKeyNames;

constexpr PlainMessageMenuBox::Answers ANSWERS{MenuBoxItems::NO, MenuBoxItems::YES};

struct Prompt {
    std::string_view word;
    std::string_view sound;  ///< of a key that is taken
};

// Indexed by Action, so the rows have to follow the order of that enum.
constexpr std::array<Prompt, NUM_ACTIONS> PROMPTS{{{"left", SN_SB_LEFT},
                                                   {"right", SN_SB_RIGHT},
                                                   {"up", SN_SB_UP},
                                                   {"down", SN_SB_DOWN},
                                                   {"jump", SN_SB_JUMP},
                                                   {"attack", SN_SB_ATTACK},
                                                   {"special", SN_SB_SPECIAL},
                                                   {"pause", SN_SB_PAUSE}}};

void chainEndBox(MessageBox& lastPrompt)
{
    // The text is built here from the pending codes, so this may run only after the last key has
    // been taken.
    auto& box = lastPrompt.chain<PlainMessageMenuBox>(
        withKeyNames(std::string(SET_BUTTONS_END), btnMngr().pendingKeyCodes()), ANSWERS);
    box.answered.listen(
        [](bool keep) { keep ? btnMngr().writeNewButtons() : btnMngr().discardTempButtons(); });
    msgBxMngr().writeNextMainMenu(box);
}

/// Takes the next key, whichever it is, for one action.
class PromptBox final : public PlainMessageBox {
public:
    explicit PromptBox(Action action)
        : PlainMessageBox(concat(SET_BUTTONS_PREFIX, PROMPTS[action].word, SET_BUTTONS_SUFFIX)),
          action(action)
    {
    }

    bool takeAnyKey(int keyCode) override
    {
        // No key has such a code, so it waits on for one.
        if (!isKeyCode(keyCode))
            return true;
        // A refused key chains an error box and, after it, a new prompt for the same action, so no
        // action is passed over. A key that is taken leads to action + 1, and for the last action,
        // NUM_ACTIONS - 1, to the end box.
        const bool taken = btnMngr().chooseKey(action, keyCode);
        if (!taken)
            chain<PlainMessageBox>(SET_BUTTONS_ERROR).chain<PromptBox>(action);
        else if (action + 1 < NUM_ACTIONS)
            chain<PromptBox>(static_cast<Action>(action + 1));
        else
            chainEndBox(*this);
        sndMngr().playSoundNow(taken ? PROMPTS[action].sound : SN_CANCEL_ITEM);
        return PlainMessageBox::takeAnyKey(keyCode);
    }

private:
    Action action;
};

}

std::shared_ptr<MessageBox> createSetButtonsDialog()
{
    const auto box = create<PlainMessageMenuBox>(
        withKeyNames(std::string(SET_BUTTONS_START), btnMngr().keyCodes()), ANSWERS);
    // The listener is held by the box that it refers to, so a plain reference is enough; a
    // captured shared pointer would make the box keep itself alive.
    box->answered.listen([&asking = *box](bool change) {
        if (change)
            asking.chain<PromptBox>(ACTION_LEFT);
    });
    return box;
}

}
