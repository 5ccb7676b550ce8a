/*
 * Runs the title sequence as a chain of timers and callbacks. The logo grows, rests and shrinks,
 * and then the title box opens. `titleBoxFinishedGrowing` starts the blinking prompt and the
 * walks, in which one hero at a time comes in and his arrival sets the wait for the next.
 * `loopTmr` drives movement by elapsed time, while `animTmr` steps the walking frames at its own
 * fixed pace.
 */
#include "screens/TitleScreen.h"

#include "Drovanta.h"
#include "host/Runtime.h"
#include "main/GlobVars.h"
#include "main/GlobalFunctions.h"
#include "managers/MessageBoxManager.h"
#include "managers/SoundManager.h"
#include "messageBoxes/MessageBoxTitleContainer.h"
#include "screens/Figure.h"

namespace drov {
namespace {

constexpr double ANIM_INT = 100;                  // ms
constexpr double LOGO_TMR_DUR = 4500;             // ms
constexpr double CHAR_WAIT_TMR_DUR = 700;         // ms
constexpr double CLICK_SCREEN_TXT_TMR_INT = 500;  // ms
constexpr double WALK_SPEED = 100;                // px/s
constexpr double WINGS_DEPTH = 0.75;              // of a figure's width: how far off the stage it waits
constexpr Point LOGO_CENTRE{256, 204};

constexpr int RIGHTWARDS = 1;
constexpr int LEFTWARDS = -1;

struct Entrance {
    const CastMember& hero;
    int pState;
    int direction;
};

// The heroes come in from alternate sides in this order.
constexpr std::array<Entrance, 6> ENTRANCES{{{Cast::PELKO, 1, RIGHTWARDS},
                                             {Cast::ZINTAR, 2, LEFTWARDS},
                                             {Cast::TAVRIN, 1, RIGHTWARDS},
                                             {Cast::MORLAC, 1, LEFTWARDS},
                                             {Cast::ORVANE, 1, RIGHTWARDS},
                                             {Cast::DUSKO, 2, LEFTWARDS}}};

// Moves the prompt left by half its width, so that the layout's position becomes its centre. It
// stays hidden until the title box has grown.
TextField& setUpPrompt(Clip& layout)
{
    TextField& prompt = GlobalFunctions::replaceTextField(layout, "clickScreenTxtStg");
    prompt.x -= prompt.width() / 2;
    prompt.dropShadow = true;
    prompt.visible = false;
    return prompt;
}

}

TitleScreen::TitleScreen()
    : Screen("TitleScreen"), clickScreenTxt(setUpPrompt(*this)),
      loopTmr(LOOP_TMR_INT, CustomTimer::ENDLESS, [this] { loop(); }),
      animTmr(ANIM_INT, CustomTimer::ENDLESS, [this] { animateWalker(); }),
      logoTmr(LOGO_TMR_DUR, CustomTimer::ONCE, [this] { logoZoom = -1; }),
      charWaitTmr(CHAR_WAIT_TMR_DUR, CustomTimer::ONCE, [this] { startNextWalk(); }),
      clickScreenTxtTmr(CLICK_SCREEN_TXT_TMR_INT, CustomTimer::ENDLESS,
                        [this] { clickScreenTxt.visible = !clickScreenTxt.visible; })
{
    for (const auto& [hero, pState, direction] : ENTRANCES) {
        Figure& figure = Figure::placeIn(*this, hero, pState);
        // The layout's x is where the hero will stop, so it is saved before he is moved off the
        // stage. A figure 40 px wide waits at -30 if he walks right, or 30 px beyond the right
        // edge if he walks left.
        walkers.push_back({figure, figure.x, direction});
        figure.x = (direction == RIGHTWARDS ? 0 : STAGE_WIDTH) - direction * WINGS_DEPTH * figure.width();
    }
}

void TitleScreen::initiate()
{
    game().addChild(share(*this));
    sndMngr().startBgm(SoundNames::BGM_PELKO_OVER_WORLD);
    mwLogo = add<Clip>("MorrowickLogo");
    mwLogo->moveTo(LOGO_CENTRE.x, LOGO_CENTRE.y);
    mwLogo->scaleX = mwLogo->scaleY = 0;
    msgBxMngr().resetLastMenuPosition();
    loopTmr.start();
}

void TitleScreen::loop()
{
    const double dt = std::min(timeStep.getTD(), DT_MAX);
    if (logoZoom != 0)
        zoomLogo(dt);
    if (cWalker)
        moveWalker(dt);
}

void TitleScreen::zoomLogo(double dt)
{
    // The clamp lands on exactly 0 or 1, which the comparisons below depend on. `logoZoom` is then
    // set to 0, so each end is handled once, and `logoTmr` later sets it to -1 for the shrinking.
    const double scale = std::clamp(mwLogo->scaleX + logoZoom * MessageBox::SCALE_INC * dt, 0.0, 1.0);
    mwLogo->scaleX = mwLogo->scaleY = scale;
    if (logoZoom > 0 && scale == 1) {
        logoZoom = 0;
        logoTmr.start();
    } else if (logoZoom < 0 && scale == 0) {
        logoZoom = 0;
        mwLogo->removeFromParent();
        const auto box = create<MessageBoxTitleContainer>();
        box->initiate();
        titleBox = box.get();
    }
}

void TitleScreen::titleBoxFinishedGrowing()
{
    // Clicks count only from here on, when there is a title box for `clickHandler` to close.
    click = runtime().stage().clicked.connect([this](Point) { clickHandler(); });
    animTmr.start();
    charWaitTmr.start();
    clickScreenTxt.visible = true;
    clickScreenTxtTmr.start();
}

void TitleScreen::startNextWalk()
{
    if (walksStarted == walkers.size())
        return;
    // This points into `walkers`, so the vector must not grow after the constructor has filled it.
    cWalker = &walkers[walksStarted++];
    cWalker->figure.walk();
}

void TitleScreen::animateWalker()
{
    if (cWalker)
        cWalker->figure.animate();
}

void TitleScreen::moveWalker(double dt)
{
    auto& [figure, stopX, direction] = *cWalker;
    figure.x += direction * WALK_SPEED * dt;
    // Multiplying by the direction lets one test serve both sides. With a stop at 300, a hero
    // walking left who is at 290 gives -1 * -10 = 10 and has arrived; one walking right gives -10
    // and goes on.
    if (direction * (figure.x - stopX) <= 0)
        return;
    figure.x = stopX;
    figure.stand();
    cWalker = nullptr;
    // Only an arrival restarts the wait, so two heroes never walk at once, and the chain ends when
    // `startNextWalk` finds nobody left.
    charWaitTmr.restart();
}

void TitleScreen::clickHandler()
{
    // Disconnecting first keeps another click from closing the box twice. The loop timers run on,
    // so heroes still come in behind the menu.
    click.disconnect();
    clickScreenTxtTmr.stop();
    clickScreenTxt.visible = false;
    msgBxMngr().writeNextMainMenu(*titleBox);
    titleBox->cancel();
}

void TitleScreen::cleanUp()
{
    removeFromParent();
    sndMngr().removeBgm();
}

}
