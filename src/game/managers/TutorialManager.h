#pragma once

#include "managers/MainManager.h"
#include "text/Tutorials.h"

namespace drov {

/// Shows each help text once in a run, at the first moment it applies. Callers ask `tutorialsEnabled` first.
class TutorialManager final : public MainManager, public Singleton<TutorialManager> {
public:
    /// Once every text has been shown it is off for good.
    bool tutorialsEnabled() const { return switchedOn && !unseen.empty(); }
    void setTutorialsEnabled(bool on) { switchedOn = on; }

    void characterSelect();
    void startLevel(const Character& character);
    void gotPowerUp(const Character& character);

private:
    void show(std::initializer_list<std::string> keys);

    std::vector<Tutorial> unseen = allTutorials();
    bool switchedOn = true;
};

inline TutorialManager& tutMngr()
{
    return TutorialManager::instance();
}

}
