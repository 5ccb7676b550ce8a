/*
 * Turns key codes from the stage into actions and sends each to whoever takes input at the moment:
 * the player during play, otherwise an open message box or one of two select screens. A message
 * box may swallow a key outright; after that the bindings are tried, then a fixed set of keys. The
 * held flags, one per action, filter out auto-repeat and let the player's button state be rebuilt
 * later.
 */
#include "managers/ButtonManager.h"

#include "characters/Character.h"
#include "host/KeyCodes.h"
#include "host/Runtime.h"
#include "managers/EventManager.h"
#include "managers/GameStateManager.h"
#include "messageBoxes/MessageBox.h"
#include "screens/CharacterSelectScreen.h"
#include "screens/InformativeBlackScreen.h"

namespace drov {
namespace {

// Indexed by the value of an Action, so the order here and in RELEASE must match that enumeration.
constexpr std::array PRESS{&IKeyPressable::pressLftBtn, &IKeyPressable::pressRhtBtn,
                           &IKeyPressable::pressUpBtn,  &IKeyPressable::pressDwnBtn,
                           &IKeyPressable::pressJmpBtn, &IKeyPressable::pressAtkBtn,
                           &IKeyPressable::pressSpcBtn, &IKeyPressable::pressPseBtn};

constexpr std::array RELEASE{&IKeyReleasable::relLftBtn, &IKeyReleasable::relRhtBtn,
                             &IKeyReleasable::relUpBtn,  &IKeyReleasable::relDwnBtn,
                             &IKeyReleasable::relJmpBtn, &IKeyReleasable::relAtkBtn,
                             &IKeyReleasable::relSpcBtn, &IKeyReleasable::relPseBtn};

struct FixedKey {
    int code;
    Action action;
};

/// These work the screens and boxes whenever they are not bound to an action.
constexpr std::array<FixedKey, 6> FIXED_KEYS{{{KeyCodes::UP, ACTION_UP},
                                              {KeyCodes::DOWN, ACTION_DOWN},
                                              {KeyCodes::LEFT, ACTION_LEFT},
                                              {KeyCodes::RIGHT, ACTION_RIGHT},
                                              {KeyCodes::ENTER, ACTION_JUMP},
                                              {KeyCodes::ESCAPE, ACTION_PAUSE}}};

void press(IKeyPressable& receiver, Action action)
{
    (receiver.*PRESS[action])();
}

void release(IKeyReleasable& receiver, Action action)
{
    (receiver.*RELEASE[action])();
}

// The place of a key in the bindings is its action: a match at index 2 is the Action of value 2.
// Were a key bound twice, the first place would win.
std::optional<Action> actionOf(const KeyBindings& codes, int keyCode)
{
    const auto* found = std::ranges::find(codes, keyCode);
    if (found == codes.end())
        return std::nullopt;
    return static_cast<Action>(found - codes.begin());
}

MessageBox* boxTakingKeys()
{
    MessageBox* box = MessageBox::activeInstance;
    return box && box->interactive() ? box : nullptr;
}

// A box outranks the screen behind it. Null means that the key goes nowhere.
IKeyPressable* receiverOutsidePlay()
{
    if (MessageBox* box = boxTakingKeys())
        return box;
    if (gsMngr().gameState() == GameStates::CHARACTER_SELECT)
        return CharacterSelectScreen::instance.get();
    if (gsMngr().gameState() == GameStates::CONTINUE_SELECT)
        return InformativeBlackScreen::instance.get();
    return nullptr;
}

void pressOutsidePlay(Action action)
{
    if (IKeyPressable* receiver = receiverOutsidePlay())
        press(*receiver, action);
}

}

void ButtonManager::initiate()
{
    MainManager::initiate();
    Stage& stage = runtime().stage();
    // A second set of listeners would make each key act twice, so this throws instead.
    if (stage.keyDown.hasListeners())
        throw std::logic_error("stage already has keyDownLsr");
    if (stage.keyUp.hasListeners())
        throw std::logic_error("stage already has keyUpLsr");
    keyDown = stage.keyDown.connect([this](int keyCode) { keyDownLsr(keyCode); });
    keyUp = stage.keyUp.connect([this](int keyCode) { keyUpLsr(keyCode); });
}

void ButtonManager::keyDownLsr(int keyCode)
{
    if (MessageBox* box = boxTakingKeys(); box && box->takeAnyKey(keyCode))
        return;
    // A bound key is never looked up as a fixed one, so a rebound arrow does only what it is bound
    // to.
    if (const auto action = actionOf(liveCodes, keyCode))
        pressBoundKey(*action);
    else if (const auto fixed = std::ranges::find(FIXED_KEYS, keyCode, &FixedKey::code);
             fixed != FIXED_KEYS.end())
        pressFixedKey(fixed->action);
}

void ButtonManager::pressBoundKey(Action action)
{
    if (held[action])
        return;
    if (!gsMngr().playing())
        pressOutsidePlay(action);
    else if (action == ACTION_PAUSE)
        eventMngr().pauseGame();
    else
        press(*player, action);

    // Last, so that the key's auto-repeat does not act on a screen that this press has opened.
    held[action] = true;
}

void ButtonManager::pressFixedKey(Action action)
{
    // Fixed keys never set the flag themselves; it blocks them only while the bound key of the
    // same action is down.
    if (held[action])
        return;
    if (gsMngr().playing()) {
        if (action == ACTION_PAUSE)
            eventMngr().pauseGame();
    } else if (action != ACTION_PAUSE || boxTakingKeys()) {
        // Escape gets here only with a box to take it; the other fixed keys also reach the select
        // screens.
        pressOutsidePlay(action);
    }
}

void ButtonManager::keyUpLsr(int keyCode)
{
    const auto action = actionOf(liveCodes, keyCode);
    if (!action)
        return;
    if (gsMngr().playing() && action != ACTION_PAUSE)
        release(*player, *action);
    // Cleared outside play as well, or the key would stay dead from then on.
    held[*action] = false;
}

void ButtonManager::setKeyCodes(const KeyBindings& codes)
{
    liveCodes = codes;
    relBtns();
}

bool ButtonManager::chooseKey(Action action, int keyCode)
{
    // The check covers the action's own pending key too, so choosing the same key again is
    // refused.
    if (actionOf(pendingCodes, keyCode))
        return false;
    pendingCodes[action] = keyCode;
    return true;
}

void ButtonManager::writeNewButtons()
{
    liveCodes = pendingCodes;
    discardTempButtons();
}

void ButtonManager::relPlyrBtns()
{
    // Releases go out for each action, held or not, while the held flags stay as they are, so
    // `sendPlayerBtns` can still restore from them.
    for (const Action action : {ACTION_UP, ACTION_DOWN, ACTION_RIGHT, ACTION_LEFT, ACTION_ATTACK, ACTION_JUMP,
                                ACTION_SPECIAL, ACTION_PAUSE})
        release(*player, action);
}

void ButtonManager::sendPlayerBtns()
{
    // Written straight to the fields, so no press handler runs. Pause is not passed on.
    player->upBtn = held[ACTION_UP];
    player->dwnBtn = held[ACTION_DOWN];
    player->rhtBtn = held[ACTION_RIGHT];
    player->lftBtn = held[ACTION_LEFT];
    player->spcBtn = held[ACTION_SPECIAL];
    player->jmpBtn = held[ACTION_JUMP];
    player->atkBtn = held[ACTION_ATTACK];
}

}
