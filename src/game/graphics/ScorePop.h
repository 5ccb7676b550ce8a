#pragma once

#include "main/AnimatedObject.h"

namespace drov {

/// Points that rise from where they were won.
/// It only shows them: `Level::scorePop` awards them too.
class ScorePop final : public AnimatedObject {
public:
    enum class Pace { Normal, Slow };

    ScorePop(int points, Point position, Pace pace);

    void initiate() override;
    void cleanUp() override;

private:
    void updateStats() override;

    double endY;
};

}
