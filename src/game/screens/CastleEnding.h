#pragma once

#include "display/Container.h"
#include "utils/CustomTimer.h"

namespace drov {

class Level;
class TextField;

/// The words at the end of a castle. They lead on to the next world or, after the last, to the credits.
class CastleEnding final : public Container {
public:
    explicit CastleEnding(Level& level);

private:
    void showCastleText();
    void rollCredits();

    Level& level;
    std::shared_ptr<TextField> thankTxt;
    std::shared_ptr<TextField> castleTxt;
    CustomTimer addTxtTmr;
    CustomTimer startCreditsTmr;
};

/// Centred lines in a column of that width in the middle of the stage, as the ending's texts are set.
std::shared_ptr<TextField> createEndingText(std::string_view wording, double top, double width);

}
