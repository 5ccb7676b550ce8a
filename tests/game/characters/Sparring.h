#pragma once

#include "enemies/Enemy.h"
#include "pickups/PowerUps.h"
#include "support/Playtest.h"

// Things to try a character's moves on.

namespace drov::sparring {

constexpr double FLOOR = 416;

/// An enemy that stays where it is put and counts the damage that it takes.
class Target final : public Enemy {
public:
    Target(double atX, double atY, int health) : Enemy("Trudgel", health, ScoreValue::TRUDGEL), full(health)
    {
        colorNum = 1;
        defyGrav = stompable = stopAnim = true;
        moveTo(atX, atY);
    }

    int damage() const { return full - health(); }

private:
    int full;
};

inline std::shared_ptr<Target> putTarget(Playtest& game, double x, double y = FLOOR, int health = 1000)
{
    const auto target = create<Target>(x, y, health);
    game.level().addToLevelNow(target);
    return target;
}

/// An enemy touches the player, and is gone again.
inline void hurt(Playtest& game)
{
    const auto target = putTarget(game, game.player().x);
    game.player().hit(*target, Side::Neutral);
    target->destroy();
}

inline void powerUp(Playtest& game)
{
    const auto mushroom = create<Mushroom>("red");
    game.level().addToLevelNow(mushroom);
    game.player().hit(*mushroom, Side::Neutral);
}

/// A long flat floor, with the player settled on it at x 48.
struct Flat : Playtest {
    Flat(std::string_view character, int power = 1, std::string music = "overWorld")
        : Playtest(TestArea{.rows = {" P", std::string(80, '#')}, .legend = {}, .music = std::move(music)},
                   character, power)
    {
        wait(100);
    }
};

/// From now until the player lands: how far it rose, and how far it went.
struct Leap {
    double height = 0;
    double distance = 0;
};

inline Leap followLeap(
    Playtest& game, const std::function<void(int frame)>& eachFrame = [](int) {})
{
    const Point start{game.player().x, game.player().y};
    Leap leap;
    for (int frame = 0; frame < 600 && (frame == 0 || !game.player().onGround); ++frame) {
        eachFrame(frame);
        game.wait(Playtest::FRAME);
        leap.height = std::max(leap.height, start.y - game.player().y);
    }
    leap.distance = game.player().x - start.x;
    return leap;
}

/// Bumps a block three tiles up, climbs on top of it and takes hold of the vine that it grew.
struct OnVine : Playtest {
    OnVine(std::string_view character, int power)
        : Playtest(TestArea{.rows = {"   V", "", "", "   P", "#"},
                            .legend = {{'V', {"brickBrown", "vineTransferStartGreen&&pTransDest=a"}}}},
                   character, power)
    {
        wait(100);
        hold(Key::Jump, 500);
        wait(6000);
        place(player().x, 250);
        wait(100);
    }
};

}
