/*
 * Builds all the managers first and only then calls `initiate` on them, in the same order, so that
 * each one already exists when the first starts. That order is also the order of the list that
 * `managers` gives out.
 */
#include "Drovanta.h"

#include "managers/ButtonManager.h"
#include "managers/EventManager.h"
#include "managers/GameStateManager.h"
#include "managers/MessageBoxManager.h"
#include "managers/SaveManager.h"
#include "managers/ScreenManager.h"
#include "managers/SoundManager.h"
#include "managers/StatManager.h"
#include "managers/TutorialManager.h"

namespace drov {

Drovanta::Drovanta(Settings settings, bool skipTitleScreen)
    : settings(std::move(settings)), skipTitleScreen(skipTitleScreen)
{
}

// Defined here because the header only declares `MainManager`, and destroying the list of
// `unique_ptr` needs the complete type.
Drovanta::~Drovanta() = default;

void Drovanta::addedLsr()
{
    MNGR_DCT.push_back(std::make_unique<ButtonManager>());
    MNGR_DCT.push_back(std::make_unique<GameStateManager>());
    MNGR_DCT.push_back(std::make_unique<StatManager>());
    MNGR_DCT.push_back(std::make_unique<SoundManager>());
    MNGR_DCT.push_back(std::make_unique<EventManager>());
    MNGR_DCT.push_back(std::make_unique<TutorialManager>());
    MNGR_DCT.push_back(std::make_unique<MessageBoxManager>());
    MNGR_DCT.push_back(std::make_unique<SaveManager>());
    // Last, because it opens the title screen, from which everything else follows.
    MNGR_DCT.push_back(std::make_unique<ScreenManager>());

    for (const auto& manager : MNGR_DCT)
        manager->initiate();
}

}
