/*
 * Lets the player pick a hero and reports the choice to the event manager. After initiate, one
 * timer drives movement and sound while a slower one steps the animations. Cursor moves follow a
 * fixed table of neighbours and end in highlight, which keeps cSel, the figures, the names and the
 * triangle in step. Confirming starts a pose and a timer of the pose's length, and finish then
 * passes on cSel.
 */
#include "screens/CharacterSelectScreen.h"

#include "Drovanta.h"
#include "graphics/TopScreenText.h"
#include "main/GlobVars.h"
#include "main/GlobalFunctions.h"
#include "managers/ButtonManager.h"
#include "managers/EventManager.h"
#include "managers/GameStateManager.h"
#include "managers/SoundManager.h"
#include "managers/StatManager.h"
#include "messageBoxes/MessageBox.h"
#include "screens/Figure.h"
#include "utils/Strings.h"

namespace drov {
namespace {

constexpr double ANIM_INT = 100;         // ms
constexpr double CURSOR_REST = 50;       // ms between two moves
constexpr double BACKGROUND_SPEED = 60;  // px/s
constexpr double BIG_PELKO_LIFT = 32;    // px

enum Hero { DUSKO, TAVRIN, PELKO, ZINTAR, ORVANE, MORLAC };  // their character numbers

struct Place {
    Point cursor;
    double poseDuration;             ///< ms
    std::array<Hero, 4> neighbours;  ///< to the left, to the right, up and down
};

// Indexed by character number, so the rows must keep the order of Hero. Moves need not reverse:
// down from Dusko leads to Zintar, but up from Zintar leads to Orvane.
constexpr std::array<Place, Cast::NUM_SELECTABLE> PLACES{{
    {{198, 214}, 1950, {TAVRIN, MORLAC, MORLAC, ZINTAR}},  // Dusko
    {{112, 360}, 1700, {PELKO, DUSKO, PELKO, DUSKO}},      // Tavrin
    {{64, 149}, 1700, {ORVANE, TAVRIN, ORVANE, TAVRIN}},   // Pelko
    {{361, 312}, 1700, {MORLAC, ORVANE, ORVANE, MORLAC}},  // Zintar
    {{441, 159}, 2000, {ZINTAR, PELKO, MORLAC, ZINTAR}},   // Orvane
    {{288, 90}, 2000, {DUSKO, ZINTAR, ORVANE, DUSKO}},     // Morlac
}};

}

CharacterSelectScreen::CharacterSelectScreen()
    : Screen("CharacterSelectScreen"), tsTxt(replaceChild("tsTxt", create<TopScreenText>())),
      loopTmr(LOOP_TMR_INT, CustomTimer::ENDLESS, [this] { loop(); }),
      animTmr(ANIM_INT, CustomTimer::ENDLESS, [this] { animate(); }),
      cursorTmr(CURSOR_REST, CustomTimer::ONCE), endTmr(0, CustomTimer::ONCE, [this] { finish(); })
{
    for (int num = 0; num < Cast::NUM_SELECTABLE; ++num) {
        figures[num] = &Figure::placeIn(*this, Cast::ALL[num], statMngr().pStateVec[num]);
        TextField& name = GlobalFunctions::replaceTextField(*this, concat(Cast::ALL[num].key, "TxtStg"));
        // The field's x on the stage marks the middle of the name, so it moves left by half the
        // width of its text.
        name.x -= name.width() / 2;
        name.dropShadow = true;
        nameTxts[num] = &name;
    }
    TextField& lives = GlobalFunctions::replaceTextField(*this, "livesTxt");
    // Padded to two digits, so 5 lives read as 05.
    lives.setText(zeroPadded(std::to_string(statMngr().numLives()), 2));
    lives.dropShadow = true;
    GlobalFunctions::replaceTextField(*this, "livesNameTxt").dropShadow = true;
    child("candleStg").visible = false;
}

void CharacterSelectScreen::initiate()
{
    // Under any box that is up.
    game().addChildAt(share(*this), 0);
    loopTmr.start();
    animTmr.start();

    // Jurok has no place here. Only a game started by a tool can have him as its hero.
    highlight(statMngr().curCharNum < Cast::NUM_SELECTABLE ? statMngr().curCharNum : PELKO);

    gsMngr().setGameState(GameStates::CHARACTER_SELECT);
    tsTxt.setUpCoinType();
    btnMngr().relBtns();
    eventMngr().startCharacterSelect();
}

// Nothing here clears pose once it is set, so a confirmed choice is final and a second press
// cannot restart the pose or the end timer.
bool CharacterSelectScreen::takesKeys() const
{
    return !pose && !MessageBox::activeInstance;
}

void CharacterSelectScreen::moveCursor(Action direction)
{
    if (!takesKeys() || cursorTmr.running())
        return;
    // The direction is itself the index into neighbours, so the values of Action must match its
    // order of left, right, up and down; at throws for a value past the fourth.
    highlight(PLACES[cSel].neighbours.at(direction));
    sndMngr().playSound(SoundNames::SFX_GAME_CHARACTER_SELECT_CURSOR);
}

void CharacterSelectScreen::highlight(int charNum)
{
    cSel = charNum;
    for (int num = 0; num < Cast::NUM_SELECTABLE; ++num) {
        nameTxts[num]->visible = num == cSel;
        figures[num]->stand();
    }
    // Must follow the loop, which makes every figure stand, the chosen one included.
    figures[cSel]->walk();

    const Point cursor = PLACES[cSel].cursor;
    const bool bigPelko = cSel == PELKO && figures[cSel]->pState > 1;
    // A Pelko above power state 1 gets the triangle 32 px higher, at y 117 instead of 149.
    child("triangle").moveTo(cursor.x, cursor.y - (bigPelko ? BIG_PELKO_LIFT : 0));
    cursorTmr.restart();
}

void CharacterSelectScreen::pressJmpBtn()
{
    if (!takesKeys())
        return;
    gsMngr().setGameState(GameStates::WATCH);
    child("triangle").visible = false;
    pose = ConfirmPose::strike(*figures[cSel], child("candleStg"));
    // The timer was built with a delay of 0 because the length depends on the hero, so it has to
    // be set before the start: 1950 ms for Dusko, 1700 for Tavrin.
    endTmr.setDelay(PLACES[cSel].poseDuration);
    endTmr.start();
    sndMngr().removeBgm();
}

void CharacterSelectScreen::loop()
{
    // Capped so that a long stall between two ticks cannot throw the background or the pose far
    // ahead in one step.
    const double dt = std::min(timeStep.getTD(), DT_MAX);
    scrollBackground(dt);
    sndMngr().playStoredSounds();
    if (pose)
        pose->move(dt);
}

void CharacterSelectScreen::scrollBackground(double dt)
{
    for (Clip* strip : {&child("bg1"), &child("bg2")}) {
        strip->x -= BACKGROUND_SPEED * dt;
        // A strip that has wholly left on the left comes back at the right edge, so the two take
        // turns without end.
        if (strip->x + strip->width() <= 0)
            strip->x = STAGE_WIDTH;
    }
}

void CharacterSelectScreen::animate()
{
    for (Figure* figure : figures) {
        figure->animate();
        figure->ruffle();
    }
    if (pose)
        pose->animate();
    tsTxt.animateCoin();
}

void CharacterSelectScreen::finish()
{
    removeFromParent();
    eventMngr().selectedCharacter(cSel);
}

}
