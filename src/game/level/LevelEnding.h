#pragma once

#include "display/Clip.h"
#include "utils/CustomTimer.h"

namespace drov {

class Level;

/// The celebration at the end of a level: the flag over the mill, the fireworks, and the wait for both
/// them and the win music before the level is beaten.
class LevelEnding {
public:
    explicit LevelEnding(Level& level);

    /// The mill stands around this point, the bottom centre of the exit.
    void setExit(Point position) { exit = position; }

    /// The time bonus has been counted.
    void raiseFlag(int fireworks);
    void moveCastleFlag();
    void launchNextFirework();

    /// The win song, which lasts that many ms, has started.
    void startWinEndTmrMusic(double songDuration);
    void startDungeonEndTmr();

private:
    void startEndTmr(double ms);
    void finishIfDone();

    Level& level;
    Point exit;
    std::shared_ptr<Clip> castleFlag;
    int fireworksInAll = 0;
    int fireworksLaunched = 0;
    bool winEndTmrComplete = false;
    CustomTimer winEndTmr;
    CustomTimer winEndTmrMusic;
};

}
