#pragma once

#include "display/Clip.h"
#include "display/TextField.h"

namespace drov {

/// The heads-up line: name, score, coins, level and time.
class TopScreenText final : public Clip {
public:
    TopScreenText();

    /// By character key; the empty text means the current character.
    void updNameDispTxt(std::string_view key);
    void updScoreDisp(int score);
    void updCoinDispTxt(int coins);
    void updTimeDispTxt(int time);

    /// Dresses it for the game state, or else for the running area.
    void setUpCoinType();
    void animateCoin();

    void hideTime() { TIME_DISP_TXT.visible = false; }
    void showTime() { TIME_DISP_TXT.visible = true; }

private:
    TextField& field(std::string_view name);
    std::string coinLabel(std::string_view end) const;

    TextField& NAME_DISP_TXT;
    TextField& SCORE_DISP_TXT;
    TextField& COIN_DISP_TXT;
    TextField& TIME_NAME_TXT;
    TextField& TIME_DISP_TXT;
    Clip& coinSymbol;
    std::string_view coinType;
    bool stopAnim = false;
};

}
