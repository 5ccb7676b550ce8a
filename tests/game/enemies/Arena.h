#pragma once

#include "enemies/Enemy.h"
#include "managers/StatManager.h"
#include "support/Playtest.h"

#include <gtest/gtest.h>

namespace drov::arena {

constexpr double FLOOR = 416;

/// A test area in which `e` stands for that object cell, next to the letters of the level legend.
inline TestArea with(std::string cell, std::vector<std::string> rows, std::string music = "overWorld")
{
    return {std::move(rows),
            {{'e', {.object = std::move(cell)}},
             {'k', {.object = "enemyCarapoGreen"}},
             {'X', {"blockBrown"}},
             {'C', {"blockCanon"}},
             {'I', {"blockCanonSegment"}},
             {'G', {.object = "enemyGravok"}},
             {'A', {.object = "gravokAxe"}},
             {'D', {.object = "gravokFireBallStart"}},
             {'_', {"gravokBridge"}},
             {'/', {"bridgeChain"}}},
            std::move(music)};
}

/// Calls `look` after every frame.
inline void watch(Playtest& game, double ms, const std::function<void()>& look)
{
    for (; ms > 0; ms -= Playtest::FRAME) {
        game.wait(Playtest::FRAME);
        look();
    }
}

/// The ms until the condition holds; infinite when it has not within ten seconds.
inline double timeUntil(Playtest& game, const std::function<bool()>& condition)
{
    const double start = runtime().scheduler.now();
    return game.waitUntil(condition) ? runtime().scheduler.now() - start
                                     : std::numeric_limits<double>::infinity();
}

/// The least and the greatest of the values that it is shown.
struct Extent {
    double min = std::numeric_limits<double>::infinity();
    double max = -min;

    void add(double value)
    {
        min = std::min(min, value);
        max = std::max(max, value);
    }
};

/// Lets the player fall on the enemy, and gives the points that this earns.
inline int dropOn(Playtest& game, const Enemy& enemy)
{
    const int before = statMngr().score();
    game.place(enemy.nx, enemy.hTop - 1);
    game.player().vx = 0;
    game.player().vy = 600;
    game.wait(2 * Playtest::FRAME);
    return statMngr().score() - before;
}

}
