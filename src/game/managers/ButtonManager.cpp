#include "managers/ButtonManager.h"

#include "characters/Character.h"
#include "host/Runtime.h"
#include "managers/EventManager.h"
#include "managers/GameStateManager.h"

namespace drov {
namespace {

constexpr std::array PRESS{&IKeyPressable::pressLftBtn, &IKeyPressable::pressRhtBtn,
                           &IKeyPressable::pressUpBtn,  &IKeyPressable::pressDwnBtn,
                           &IKeyPressable::pressJmpBtn, &IKeyPressable::pressAtkBtn,
                           &IKeyPressable::pressSpcBtn, &IKeyPressable::pressPseBtn};

constexpr std::array RELEASE{&IKeyReleasable::relLftBtn, &IKeyReleasable::relRhtBtn,
                             &IKeyReleasable::relUpBtn,  &IKeyReleasable::relDwnBtn,
                             &IKeyReleasable::relJmpBtn, &IKeyReleasable::relAtkBtn,
                             &IKeyReleasable::relSpcBtn, &IKeyReleasable::relPseBtn};

std::optional<Action> actionOf(const KeyBindings& codes, int keyCode)
{
    const auto* found = std::ranges::find(codes, keyCode);
    if (found == codes.end())
        return std::nullopt;
    return static_cast<Action>(found - codes.begin());
}

}

void ButtonManager::initiate()
{
    MainManager::initiate();
    Stage& stage = runtime().stage();
    if (stage.keyDown.hasListeners())
        throw std::logic_error("stage already has keyDownLsr");
    if (stage.keyUp.hasListeners())
        throw std::logic_error("stage already has keyUpLsr");
    keyDown = stage.keyDown.connect([this](int keyCode) { keyDownLsr(keyCode); });
    keyUp = stage.keyUp.connect([this](int keyCode) { keyUpLsr(keyCode); });
}

void ButtonManager::keyDownLsr(int keyCode)
{
    const auto action = actionOf(liveCodes, keyCode);
    if (!action || std::exchange(held[*action], true))
        return;
    if (*action == ACTION_PAUSE && gsMngr().playing())
        eventMngr().pauseGame();
    else if (*action == ACTION_PAUSE && gsMngr().gameState() == GameStates::PAUSE)
        eventMngr().unpauseGame();
    else if (gsMngr().playing())
        (player->*PRESS[*action])();
}

void ButtonManager::keyUpLsr(int keyCode)
{
    const auto action = actionOf(liveCodes, keyCode);
    if (!action)
        return;
    if (gsMngr().playing())
        (player->*RELEASE[*action])();
    held[*action] = false;
}

void ButtonManager::relPlyrBtns()
{
    for (const Action action : {ACTION_UP, ACTION_DOWN, ACTION_RIGHT, ACTION_LEFT, ACTION_ATTACK, ACTION_JUMP,
                                ACTION_SPECIAL, ACTION_PAUSE})
        (player->*RELEASE[action])();
}

void ButtonManager::sendPlayerBtns()
{
    player->upBtn = held[ACTION_UP];
    player->dwnBtn = held[ACTION_DOWN];
    player->rhtBtn = held[ACTION_RIGHT];
    player->lftBtn = held[ACTION_LEFT];
    player->spcBtn = held[ACTION_SPECIAL];
    player->jmpBtn = held[ACTION_JUMP];
    player->atkBtn = held[ACTION_ATTACK];
}

}
