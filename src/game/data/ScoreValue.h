#pragma once

#include <array>
#include <span>
#include <string_view>

namespace drov::ScoreValue {

constexpr int MAX_SCORE = 999950;

/// An award of this value is an extra life instead of points.
constexpr int EARN_NEW_LIFE_NUM_VAL = 0;
constexpr std::string_view EARN_NEW_LIFE_STR = "1UP";

constexpr int COIN = 200;
constexpr int TIME_REMAINING = 50;  ///< for each unit
constexpr int BREAK_BRICK = 50;
constexpr int POWER_UP = 1000;
constexpr int PULLY_FALL = 1000;
constexpr int DOUBLE_STOMP = 400;
constexpr int FIREWORK = 500;

/// What an enemy is worth, by the way in which it is defeated.
struct EnemyScores {
    int below = 100;
    int attack = 200;
    int star = 200;
    int stomp = 100;
};

constexpr EnemyScores BEETLE{100, 100, 200, 100};
constexpr EnemyScores TENTREL{100, 200, 200, 200};
constexpr EnemyScores GRAVOK{5000, 5000, 5000, 5000};
constexpr EnemyScores GILLOP{100, 200, 200, 200};
constexpr EnemyScores TRUDGEL{100, 100, 100, 100};
constexpr EnemyScores KRONDEL{1000, 1000, 1000, 1000};
constexpr EnemyScores CARAPO{100, 200, 200, 100};
constexpr EnemyScores NIMBREL{100, 200, 200, 800};
constexpr EnemyScores PIRANHA{100, 200, 200, 100};
constexpr EnemyScores QUILLET{100, 200, 200, 100};

constexpr int KICK_SHELL_RIGHT_BEFORE_WALK = 1000;
constexpr int KICK_SHELL_WHILE_LEGS_ARE_OUT = 500;
constexpr int KICK_SHELL_AFTER_STOMP = 500;
constexpr int KICK_SHELL_NORMAL = 400;

inline constexpr std::array STOMP_SEQ{100, 200, 400, 500, 800, 1000, 2000, 4000, 5000, 8000};
inline constexpr std::array SHELL_KICK_SEQ{500, 800, 1000, 2000, 4000, 5000, 8000};

/// The award for the `step`th success in a row, from 1. Beyond the chain's end each is an extra life.
constexpr int chainValue(std::span<const int> chain, int step)
{
    return step <= std::ssize(chain) ? chain[step - 1] : EARN_NEW_LIFE_NUM_VAL;
}

constexpr int FLAG_POLE_HEIGHT_1 = 100;
constexpr int FLAG_POLE_HEIGHT_2 = 400;
constexpr int FLAG_POLE_HEIGHT_3 = 800;
constexpr int FLAG_POLE_HEIGHT_4 = 2000;
constexpr int FLAG_POLE_HEIGHT_5 = 5000;

}
