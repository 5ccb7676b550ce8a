/*
 * Pushes the texts already on stage upwards with the credits beneath them, and the tail beneath
 * those. `scroll` moves the rising texts each tick and hangs the tail on the last of them until
 * its middle reaches the middle of the stage. The tail then stays put while the rest leaves, and a
 * timer restarts the game.
 */
#include "screens/Credits.h"

#include "Drovanta.h"
#include "display/Bitmap.h"
#include "display/TextField.h"
#include "main/GlobVars.h"
#include "managers/EventManager.h"
#include "managers/SoundManager.h"
#include "screens/CastleEnding.h"
#include "text/GameTextMessages.h"
#include "utils/Strings.h"

namespace drov {
namespace {

using namespace GameTextMessages;

constexpr double CREDITS_TXT_WIDTH = 450;      // px
constexpr double CREDITS_SPEED = 40;           // px/s
constexpr double CREDITS_VISIBLE_END_Y = 64;   // px; the texts pass under a black strip that is so high
constexpr double RESTART_GAME_TMR_DUR = 6500;  // ms

std::string tailWording()
{
    const std::string_view address = game().settings.makerUrl;
    if (address.empty())
        return std::string(CREDITS_TAIL_WITHOUT_ADDRESS);
    return replaced(std::string(CREDITS_TAIL), ADDRESS_REPLACE_STR, address);
}

}

Credits::Credits(Texts showing)
    : rising(std::move(showing)), scrollTmr(LOOP_TMR_INT, CustomTimer::ENDLESS, [this] { scroll(); }),
      restartGameTmr(RESTART_GAME_TMR_DUR, CustomTimer::ONCE, [] { eventMngr().restartGame(); })
{
    sndMngr().removeAllSounds();
    sndMngr().startBgm(SoundNames::BGM_GAME_ENDING);

    // The credits go in last, so `rising` is never empty when scrolling begins, even if no texts
    // were showing.
    rising.push_back(createEndingText(CREDITS, STAGE_HEIGHT, CREDITS_TXT_WIDTH));
    tail = createEndingText(tailWording(), rising.back()->bounds().bottom(), CREDITS_TXT_WIDTH);
    addChild(tail);
    for (const auto& text : rising)
        addChild(text);
    // Added after the texts so that it covers them.
    add<Shape>(Rect{0, 0, STAGE_WIDTH, CREDITS_VISIBLE_END_Y}, OPAQUE_BLACK);
    scrollTmr.start();
}

void Credits::scroll()
{
    // Capping the time step keeps a long pause between ticks from making the texts jump.
    const double distance = CREDITS_SPEED * std::min(game().TD_CALC.getTD(), DT_MAX);
    for (const auto& text : rising)
        text->y -= distance;

    if (tail->y + tail->height() / 2 > STAGE_HEIGHT / 2.0)
        tail->y = rising.back()->bounds().bottom();
    else if (!restartGameTmr.running())
        restartGameTmr.start();

    // Texts are in order from the top, so only the first can be due. It goes once its lower edge
    // is behind the black strip.
    if (rising.front()->bounds().bottom() < CREDITS_VISIBLE_END_Y) {
        removeChild(*rising.front());
        rising.erase(rising.begin());
    }
    // `front` and `back` need at least one text, so scrolling has to end with the last one.
    if (rising.empty())
        scrollTmr.stop();
}

}
