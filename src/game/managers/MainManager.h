#pragma once

#include "utils/Singleton.h"

namespace drov {

class Character;
class Level;

/// Base of the game's services. The root object owns them, and each has an accessor such as `statMngr()`.
class MainManager {
public:
    virtual ~MainManager() = default;

    /// Once, when all the managers exist. An override calls the base first.
    virtual void initiate();

    void updateLevelRefs();
    void clearLevelRefs();

protected:
    Level* level = nullptr;  ///< null while no level runs
    Character* player = nullptr;

private:
    bool initiated = false;
};

}
