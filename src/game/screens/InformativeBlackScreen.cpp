/*
 * Shows one of three black screens, chosen by `screenType`, and holds it for a time that suits its
 * kind. `initiate` fills in the texts and starts `durTmr`; when that runs out, `timeIsUp` removes
 * the screen and reports to the screen manager. A finished game instead stays on stage and turns
 * into the question whether to continue, which `takeAnswer` settles.
 */
#include "screens/InformativeBlackScreen.h"

#include "Drovanta.h"
#include "graphics/TopScreenText.h"
#include "level/Level.h"
#include "main/GlobalFunctions.h"
#include "managers/EventManager.h"
#include "managers/GameStateManager.h"
#include "managers/ScreenManager.h"
#include "managers/SoundManager.h"
#include "managers/StatManager.h"
#include "messageBoxes/MessageBoxSounds.h"
#include "screens/Figure.h"
#include "text/TextColors.h"
#include "utils/Strings.h"

namespace drov {
namespace {

using GlobalFunctions::replaceTextField;

constexpr double DUR_TMR_DUR_GAME_OVER = 4000;  // ms
constexpr double DUR_TMR_DUR_TIME_UP = 2500;    // ms
constexpr double SELECTOR_X_POS = 196;          // px
constexpr double SELECTOR_BOTTOM_MARGIN = 6;    // px

/// In ms, by character number: each hero's jingle has time to end.
constexpr std::array<double, Cast::ALL.size()> PRE_LEVEL_DURATIONS{2200, 1800, 2000, 2000, 2500, 2000, 1500};

}

// The delay of 0 is a placeholder: `stayFor` sets the real one before the timer starts.
InformativeBlackScreen::InformativeBlackScreen(std::string_view screenType)
    : Screen("InformativeBlackScreen", screenType), screenType(screenType),
      durTmr(0, CustomTimer::ONCE, [this] { timeIsUp(); })
{
}

void InformativeBlackScreen::initiate()
{
    gsMngr().unlockAndSet(GameStates::BLACK_SCREEN);
    replaceChild("tsTxtStg", create<TopScreenText>());
    game().addChild(share(*this));

    if (screenType == SCREEN_TYPE_PRE_LEVEL) {
        setUpPreLevel();
        stayFor(PRE_LEVEL_DURATIONS.at(statMngr().curCharNum));
        eventMngr().preLevelStart();
    } else if (screenType == SCREEN_TYPE_TIME_UP) {
        centredText("timeUpTxtStg");
        stayFor(DUR_TMR_DUR_TIME_UP);
    } else {
        centredText("gameOverTxtStg");
        stayFor(DUR_TMR_DUR_GAME_OVER);
        sndMngr().playSoundNow(SoundNames::MFX_GAME_GAME_OVER);
    }
}

// Reads the hero, his power state, the level and the lives from the stat manager, so those must be
// up to date before `initiate` is called.
void InformativeBlackScreen::setUpPreLevel()
{
    const StatManager& stats = statMngr();
    replaceChild("characterStg",
                 create<Figure>(Cast::ALL.at(stats.curCharNum), stats.pStateVec.at(stats.curCharNum)));
    centredText("worldDispTxtStg").setText("WORLD " + stats.curLev.substr(0, Level::ID_LENGTH));
    replaceTextField(*this, "timesSymbolStg");
    // A single digit gets a leading space to keep the number two characters wide: 5 is shown as "
    // 5" and 12 as "12".
    replaceTextField(*this, "livesDispTxtStg")
        .setText(concat(stats.numLives() < 10 ? " " : "", std::to_string(stats.numLives())));
}

// Centring needs a width to centre in, so the field is made as wide as the stage.
TextField& InformativeBlackScreen::centredText(std::string_view name)
{
    TextField& text = replaceTextField(*this, name);
    text.setFormat(GlobalFunctions::centredFormat(0));
    text.wrapAt(STAGE_WIDTH);
    return text;
}

void InformativeBlackScreen::stayFor(double ms)
{
    durTmr.setDelay(ms);
    durTmr.start();
}

void InformativeBlackScreen::timeIsUp()
{
    // Game over returns before the removal below, since the same screen goes on to ask the
    // question.
    if (screenType == SCREEN_TYPE_GAME_OVER)
        return askToContinue();
    removeFromParent();
    if (screenType == SCREEN_TYPE_PRE_LEVEL)
        scrnMngr().preLevelScreenFinished();
    else
        scrnMngr().timeUpScreenFinished();
}

void InformativeBlackScreen::askToContinue()
{
    gotoAndStop("continue");
    centredText("continueTxtStg");
    replaceTextField(*this, "yesTxtStg");
    replaceTextField(*this, "noTxtStg");
    showAnswer();
    // The state changes last, once both answers exist and one is marked, because a key press that
    // follows looks those fields up.
    gsMngr().setGameState(GameStates::CONTINUE_SELECT);
}

// Paints both answers each time, so it serves the first display as well as each switch. The
// selector takes its height from the chosen text, moved down by the margin.
void InformativeBlackScreen::showAnswer()
{
    auto& current = child<TextField>(selectingYes ? "yesTxtStg" : "noTxtStg");
    current.setColor(COLOR_PINK);
    child<TextField>(selectingYes ? "noTxtStg" : "yesTxtStg").setColor(COLOR_WHITE);
    child("selectorStg").moveTo(SELECTOR_X_POS, current.y + SELECTOR_BOTTOM_MARGIN);
}

// With just two answers, up and down do the same.
void InformativeBlackScreen::switchAnswer()
{
    selectingYes = !selectingYes;
    showAnswer();
    sndMngr().playSoundNow(MessageBoxSounds::SN_CHANGE_SELECTION);
}

void InformativeBlackScreen::takeAnswer()
{
    // Leaving `CONTINUE_SELECT` comes first, before the screen goes and the next step of the game
    // begins.
    gsMngr().unlockAndSet(GameStates::LOADING);
    removeFromParent();
    if (selectingYes)
        eventMngr().continueAfterDying();
    else
        eventMngr().restartGame();
    sndMngr().playSoundNow(selectingYes ? MessageBoxSounds::SN_START_NEW_GAME
                                        : MessageBoxSounds::SN_CANCEL_ITEM);
}

}
