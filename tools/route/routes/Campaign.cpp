#include "routes/Campaign.h"

#include "managers/GameStateManager.h"
#include "messageBoxes/PlainMessageMenuBox.h"
#include "routes/Route.h"
#include "screens/TitleScreen.h"

namespace drov::route {
namespace {

constexpr int PATIENCE = 300'000;  // ms; the credits are the longest wait

/// Waits for the condition, and meanwhile gets rid of every box: "new game" in a menu, "no" to a question.
void dismissBoxesUntil(Gamepad& pad, const std::function<bool()>& condition)
{
    const auto boxTakesKeys = [] {
        return MessageBox::activeInstance && MessageBox::activeInstance->interactive();
    };
    while (!condition()) {
        if (!pad.idleUntil([&] { return condition() || boxTakesKeys(); }, PATIENCE))
            throw std::runtime_error("the screens do not move on");
        if (condition())
            return;
        if (dynamic_cast<PlainMessageMenuBox*>(MessageBox::activeInstance.get()))
            pad.tap(ACTION_LEFT);
        pad.tap(ACTION_JUMP);
    }
}

void reachState(Gamepad& pad, std::string_view state)
{
    dismissBoxesUntil(pad, [&] { return gsMngr().gameState() == state && !MessageBox::activeInstance; });
}

}

void playCampaign(Gamepad& pad, const std::function<void()>& finishLevel)
{
    for (const std::string& level : allLevels()) {
        reachState(pad, GameStates::CHARACTER_SELECT);
        pad.step(0);
        // Going right leads round all six.
        if (level != "1-1")
            pad.tap(ACTION_RIGHT);
        pad.tap(ACTION_JUMP);
        reachState(pad, GameStates::PLAY);
        finishLevel();
    }
    dismissBoxesUntil(pad, atTitleScreen);
}

bool atTitleScreen()
{
    return TitleScreen::instance != nullptr;
}

}
