#include "enemies/Trudgel.h"

#include "data/HealthValue.h"

namespace drov {
namespace {

constexpr double GRAVITY = 1400;       // px/s²
constexpr double FLATTENED_FOR = 750;  // ms

}

Trudgel::Trudgel(Cell cell) : Trudgel("Trudgel", HealthValue::TRUDGEL, ScoreValue::TRUDGEL)
{
    colorNum = colorIn(cell, {"enemyTrudgelBrown", "enemyTrudgelBlue", "enemyTrudgelGray"});
    stompable = earnsDoubleStomp = true;
}

Trudgel::Trudgel(std::string_view clipName, int health, const ScoreValue::EnemyScores& scores)
    : Enemy(clipName, health, scores)
{
    gravity = GRAVITY;
}

void Trudgel::setStats()
{
    vx = -DEFAULT_WALK_SPEED;
    setPlayFrame("walkStart");
    Enemy::setStats();
}

void Trudgel::checkFrame()
{
    loop("walkStart", "walkEnd");
}

void Trudgel::stomp()
{
    if (!stompable)
        return;
    Enemy::stomp();

    // It lies flat for a moment, so the player sees what happened.
    setStopFrame("die");
    vx = 0;
    stopUpdate = stopHit = defyGrav = true;
    ACTIVE_ANIM_TMRS_DCT.clear();
    after(FLATTENED_FOR, [this] { destroy(); });
}

void Trudgel::die()
{
    // A blade may strike in the same step as the feet.
    if (shows("die"))
        setStopFrame("walkStart");
    Enemy::die();
}

}
