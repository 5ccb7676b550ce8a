#pragma once

#include "interfaces/IKeyPressable.h"
#include "screens/Screen.h"
#include "utils/CustomTimer.h"

namespace drov {

class TextField;

/// The black screen before a level, after the time has run out, and after the last life.
class InformativeBlackScreen final : public Screen<InformativeBlackScreen>, public IKeyPressable {
public:
    // Each is also the layout's frame for that kind.
    static constexpr std::string_view SCREEN_TYPE_PRE_LEVEL = "preLevel";
    static constexpr std::string_view SCREEN_TYPE_TIME_UP = "timeUp";
    static constexpr std::string_view SCREEN_TYPE_GAME_OVER = "gameOver";

    explicit InformativeBlackScreen(std::string_view screenType);

    void initiate();

    // Keys reach it only while it asks whether to continue.
    void pressUpBtn() override { switchAnswer(); }
    void pressDwnBtn() override { switchAnswer(); }
    void pressJmpBtn() override { takeAnswer(); }
    void pressPseBtn() override { takeAnswer(); }

private:
    void setUpPreLevel();
    TextField& centredText(std::string_view name);
    void stayFor(double ms);
    void timeIsUp();
    void askToContinue();
    void showAnswer();
    void switchAnswer();
    void takeAnswer();

    const std::string_view screenType;
    CustomTimer durTmr;
    bool selectingYes = true;
};

}
