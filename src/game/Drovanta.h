#pragma once

#include "Settings.h"
#include "customClasses/TDCalculator.h"
#include "display/Container.h"
#include "utils/Singleton.h"

namespace drov {

class MainManager;

/// The root of the running game. It owns the managers, and every screen, box and level is its child, so
/// nothing is left when it goes.
class Drovanta final : public Container, public Singleton<Drovanta> {
public:
    explicit Drovanta(Settings settings, bool skipTitleScreen = false);
    ~Drovanta() override;

    const Settings settings;

    /// For tools and tests, which go straight to a level.
    const bool skipTitleScreen;

    /// The time-step source that the level's tick and the credits share.
    TDCalculator TD_CALC;

    const std::vector<std::unique_ptr<MainManager>>& managers() const { return MNGR_DCT; }

private:
    void addedLsr() override;

    std::vector<std::unique_ptr<MainManager>> MNGR_DCT;
};

inline Drovanta& game()
{
    return Drovanta::instance();
}

}
