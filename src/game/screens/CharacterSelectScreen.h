#pragma once

#include "customClasses/TDCalculator.h"
#include "data/Actions.h"
#include "data/Cast.h"
#include "interfaces/IKeyPressable.h"
#include "screens/ConfirmPose.h"
#include "screens/Screen.h"
#include "utils/CustomTimer.h"

namespace drov {

class TopScreenText;

/// Comes before every new level: the player picks one of six heroes, who answers with a pose.
class CharacterSelectScreen final : public Screen<CharacterSelectScreen>, public IKeyPressable {
public:
    static constexpr std::string_view BGM_STR = SoundNames::BGM_GAME_CHARACTER_SELECT;

    CharacterSelectScreen();

    void initiate();

    void pressLftBtn() override { moveCursor(ACTION_LEFT); }
    void pressRhtBtn() override { moveCursor(ACTION_RIGHT); }
    void pressUpBtn() override { moveCursor(ACTION_UP); }
    void pressDwnBtn() override { moveCursor(ACTION_DOWN); }
    void pressJmpBtn() override;

private:
    bool takesKeys() const;
    void moveCursor(Action direction);
    void highlight(int charNum);
    void loop();
    void scrollBackground(double dt);
    void animate();
    void finish();

    // By character number.
    std::array<Figure*, Cast::NUM_SELECTABLE> figures{};
    std::array<DisplayObject*, Cast::NUM_SELECTABLE> nameTxts{};

    TopScreenText& tsTxt;
    int cSel = 0;                       ///< the character number under the cursor
    std::unique_ptr<ConfirmPose> pose;  ///< once a hero is confirmed

    TDCalculator timeStep;
    CustomTimer loopTmr;
    CustomTimer animTmr;
    CustomTimer cursorTmr;
    CustomTimer endTmr;
};

}
