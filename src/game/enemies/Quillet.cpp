/*
 * Carries a thrown enemy through two states: a ball until checkState finds it on the ground, then
 * a walker that Trudgel animates.
 */
#include "enemies/Quillet.h"

#include "characters/Character.h"
#include "data/HealthValue.h"

namespace drov {
namespace {

constexpr double THROW_SPEED = 300;  // px/s upwards
constexpr double FALL_MAX = 325;     // px/s

}

Quillet::Quillet(Point thrownFrom) : Trudgel("Quillet", HealthValue::QUILLET, ScoreValue::QUILLET)
{
    moveTo(thrownFrom.x, thrownFrom.y);
    vyMaxPsv = FALL_MAX;
    destroyOffScreen = true;
}

void Quillet::setStats()
{
    Trudgel::setStats();
    // The base has just set up a walk, so the throw must overwrite its speed and frame afterwards.
    setState(ST_BALL);
    setPlayFrame("ballStart");
    onGround = false;
    vx = 0;
    vy = -THROW_SPEED;
}

void Quillet::checkState()
{
    if (cState == ST_BALL && onGround) {
        setState(ST_NEUTRAL);
        setPlayFrame("walkStart");
        vx = nx > player->nx ? -DEFAULT_WALK_SPEED : DEFAULT_WALK_SPEED;
    }
    Trudgel::checkState();
}

void Quillet::checkFrame()
{
    if (cState == ST_BALL)
        loop("ballStart", "ballEnd");
    else
        Trudgel::checkFrame();
}

void Quillet::die()
{
    Trudgel::die();
    // Even one killed as a ball shows this frame.
    setStopFrame("walkStart");
}

}
