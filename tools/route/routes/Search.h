#pragma once

#include "routes/Compass.h"
#include "routes/Logbook.h"
#include "routes/Process.h"

namespace drov::route {

/// Looks for keys that take the player from where the running game stands to the level's pole or axe.
///
/// It goes back to the most promising spot reached so far, lets a few improvisers play on from there for
/// some seconds, notes where they get to, and repeats. All of that happens in copies of the process.
class Search {
public:
    explicit Search(Gamepad& pad);

    /// Plays the way that it finds. If it finds none in that many rounds it throws, saying how far it got.
    void play(int maxRounds, std::uint32_t seed);

private:
    struct Progress {
        Logbook logbook;
        Random random;
        int rounds = 0;
        Logbook::Trail next = Logbook::START;
        std::optional<Logbook::Trail> solution;
    };

    bool explore(int maxRounds);
    bool improvise(Logbook::Trail from, std::uint32_t seed);
    bool lost() const;
    Logbook::Spot spot() const;

    Gamepad& pad;
    std::string levelId;
    int leastTime;
    LevelData levels;
    Compass compass;
    Shared<Progress> progress;
};

}
