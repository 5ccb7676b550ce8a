/*
 * Shows the thanks at once and a second text 1.5 s later, then takes one of two ways on. In the
 * last world a second timer brings in the credits; in any other, the level's own ending timer is
 * started and this container does nothing more.
 */
#include "screens/CastleEnding.h"

#include "characters/Character.h"
#include "level/Level.h"
#include "main/GlobalFunctions.h"
#include "managers/StatManager.h"
#include "screens/Credits.h"
#include "text/GameTextMessages.h"
#include "utils/Strings.h"

namespace drov {
namespace {

using namespace GameTextMessages;

constexpr double ADD_TXT_TMR_DUR = 1500;             // ms
constexpr double START_MOVE_CREDITS_TMR_DUR = 2500;  // ms
constexpr double THANK_TXT_Y = 150;                  // px
constexpr double CASTLE_TXT_Y = 220;                 // px
constexpr double CASTLE_TXT_QUEST_IS_OVER_Y = 200;   // px
constexpr double CASTLE_TXT_WIDTH = 360;             // px
constexpr double CASTLE_TXT_LEADING = 12;            // px

}

std::shared_ptr<TextField> createEndingText(std::string_view wording, double top, double width)
{
    auto text = create<TextField>(std::string(wording), GlobalFunctions::centredFormat(CASTLE_TXT_LEADING));
    text->wrapAt(width);
    // Centres the column itself, while the format centres the lines within it; at the full stage
    // width the left edge is 0.
    text->moveTo((STAGE_WIDTH - width) / 2, top);
    text->dropShadow = true;
    return text;
}

CastleEnding::CastleEnding(Level& level)
    : level(level), addTxtTmr(ADD_TXT_TMR_DUR, CustomTimer::ONCE, [this] { showCastleText(); }),
      startCreditsTmr(START_MOVE_CREDITS_TMR_DUR, CustomTimer::ONCE, [this] { rollCredits(); })
{
    const std::string thanks =
        replaced(std::string(THANK_YOU), THANK_YOU_REPLACE_STR, level.player->identity.name);
    thankTxt = createEndingText(thanks, THANK_TXT_Y, STAGE_WIDTH);
    addChild(thankTxt);
    addTxtTmr.start();
}

void CastleEnding::showCastleText()
{
    if (level.worldNum == StatManager::LAST_WORLD) {
        castleTxt = createEndingText(QUEST_IS_OVER, CASTLE_TXT_QUEST_IS_OVER_Y, STAGE_WIDTH);
        // Started only here, once castleTxt is set, because rollCredits hands both texts to the
        // credits. They come about 4 s after construction: 1500 ms and then 2500 ms.
        startCreditsTmr.start();
    } else {
        castleTxt = createEndingText(ANOTHER_CASTLE, CASTLE_TXT_Y, CASTLE_TXT_WIDTH);
        level.ending.startDungeonEndTmr();
    }
    addChild(castleTxt);
}

void CastleEnding::rollCredits()
{
    add<Credits>(Credits::Texts{thankTxt, castleTxt});
}

}
