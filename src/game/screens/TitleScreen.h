#pragma once

#include "customClasses/TDCalculator.h"
#include "screens/Screen.h"
#include "utils/CustomTimer.h"

namespace drov {

class Figure;
class MessageBox;

/// The maker's logo, then the game's name, under which the heroes walk in. It stays behind the start menu.
class TitleScreen final : public Screen<TitleScreen> {
public:
    TitleScreen();

    void initiate();
    void titleBoxFinishedGrowing();

    /// A click or a key, while the title box takes them.
    void clickHandler();
    void cleanUp();

private:
    struct Walker {
        Figure& figure;
        double stopX;
        int direction;  ///< 1 is to the right
    };

    void loop();
    void zoomLogo(double dt);
    void startNextWalk();
    void animateWalker();
    void moveWalker(double dt);

    std::vector<Walker> walkers;  ///< in the order in which they come in
    std::size_t walksStarted = 0;
    Walker* cWalker = nullptr;

    DisplayObject& clickScreenTxt;
    std::shared_ptr<Clip> mwLogo;
    int logoZoom = 1;  ///< 1 while it grows, -1 while it shrinks
    Weak<MessageBox> titleBox;

    TDCalculator timeStep;
    CustomTimer loopTmr;
    CustomTimer animTmr;
    CustomTimer logoTmr;
    CustomTimer charWaitTmr;
    CustomTimer clickScreenTxtTmr;
    Connection click;
};

}
