#pragma once

#include "main/AnimatedObject.h"

namespace drov {

/// Points that rise from where they were won, drawn in the outlined glyphs of the clip ScorePopGlyphs.
/// It only shows them: `Level::scorePop` awards them too.
class ScorePop final : public AnimatedObject {
public:
    enum class Pace { Normal, Slow };

    ScorePop(int points, Point position, Pace pace);

    void initiate() override;
    void cleanUp() override;

private:
    void spell(int points);
    void updateStats() override;

    double endY;
};

}
