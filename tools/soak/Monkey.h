#pragma once

#include "harness/Harness.h"

#include <set>

namespace drov {

/// Hammers on the keys, clicks about, answers dialogs any old how and makes the clock stall.
class Monkey {
public:
    /// `saveFile` is where it saves games and loads them from.
    Monkey(Harness& game, std::uint32_t seed, std::filesystem::path saveFile);

    void playFor(double ms);

    /// Throws unless somebody who knows what they are doing can get from here back into play.
    void expectAWayBackToPlay();

private:
    void act();
    void toggle(int keyCode, double chanceDown);
    void tap(int keyCode);
    void answerDialog();
    void leaveBox();

    Harness& game;
    Random random;
    std::filesystem::path saveFile;
    std::set<int> held;
};

}
