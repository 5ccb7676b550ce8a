/*
 * Fills the status line with name, score, coins, time and world, and animates its coin. The
 * constructor swaps the clip's text fields for shadowed ones and keeps references to those that
 * are updated later. setUpCoinType then picks the coin's colour from the game state or the level's
 * music, and animateCoin loops through the frames of that colour.
 */
#include "graphics/TopScreenText.h"

#include "customClasses/MCAnimator.h"
#include "data/MusicTypes.h"
#include "level/Level.h"
#include "main/GlobalFunctions.h"
#include "managers/GameStateManager.h"
#include "managers/StatManager.h"
#include "utils/Strings.h"

namespace drov {
namespace {

std::string_view coinTypeOf(const Level* level)
{
    const std::string_view music = level ? std::string_view(level->bgmType) : "";
    if (music == MusicTypes::UNDER_GROUND)
        return "Blue";
    if (music == MusicTypes::WATER)
        return "Water";
    return music == MusicTypes::DUNGEON ? "Gray" : "Brown";
}

void showNumber(TextField& field, int number, std::size_t digits)
{
    // With six digits, 1250 reads 001250.
    field.setText(zeroPadded(std::to_string(number), digits));
}

}

TopScreenText::TopScreenText()
    : Clip("TopScreenText"), NAME_DISP_TXT(field("nameDispTxt")), SCORE_DISP_TXT(field("scoreDispTxt")),
      COIN_DISP_TXT(field("coinDispTxt")), TIME_NAME_TXT(field("timeNameTxt")),
      TIME_DISP_TXT(field("timeDispTxt")), coinSymbol(child("coinSymbol"))
{
    // Called for its effect alone: the text is replaced and shadowed, but needs no reference.
    field("coinTimesTxt");
    field("worldNameTxt");
    field("worldDispTxt").setText(statMngr().curLev.substr(0, Level::ID_LENGTH));
    updNameDispTxt("");
    setUpCoinType();
}

TextField& TopScreenText::field(std::string_view name)
{
    TextField& text = GlobalFunctions::replaceTextField(*this, name);
    text.dropShadow = true;
    return text;
}

void TopScreenText::updNameDispTxt(std::string_view key)
{
    // An empty key stands for the current character.
    if (key.empty())
        key = StatManager::convNumToName(statMngr().curCharNum);
    // A key that is not in the cast leaves the old name standing.
    if (const auto* member = std::ranges::find(Cast::ALL, key, &CastMember::key); member != Cast::ALL.end())
        NAME_DISP_TXT.setText(upperCase(member->name));
}

void TopScreenText::updScoreDisp(int score)
{
    showNumber(SCORE_DISP_TXT, score, 6);
}

void TopScreenText::updCoinDispTxt(int coins)
{
    showNumber(COIN_DISP_TXT, coins, 2);
}

void TopScreenText::updTimeDispTxt(int time)
{
    showNumber(TIME_DISP_TXT, time, 3);
}

void TopScreenText::setUpCoinType()
{
    const bool blackScreen = gsMngr().gameState() == GameStates::BLACK_SCREEN;
    const bool selectScreen = gsMngr().gameState() == GameStates::CHARACTER_SELECT;
    // These two screens take coins and score from the stat manager at once and hide the time.
    if (blackScreen || selectScreen) {
        coinType = blackScreen ? "Blue" : "Brown";
        // This flag and the next change one way only: a later call neither restarts the coin nor
        // brings the time's name back.
        stopAnim |= blackScreen;
        TIME_NAME_TXT.visible &= !selectScreen;
        hideTime();
        updCoinDispTxt(statMngr().numCoins());
        updScoreDisp(statMngr().score());
    } else {
        coinType = coinTypeOf(Level::levelInstance);
    }
    // coinType has to be set by now, since the label is built from it: "Blue" gives coinBlueStart.
    coinSymbol.gotoAndStop(coinLabel("Start"));
}

void TopScreenText::animateCoin()
{
    if (stopAnim)
        return;
    MCAnimator::animate(coinSymbol);
    MCAnimator::wrap(coinSymbol, coinLabel("Start"), coinLabel("End"));
}

std::string TopScreenText::coinLabel(std::string_view end) const
{
    return concat("coin", coinType, end);
}

}
