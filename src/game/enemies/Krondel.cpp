/*
 * Makes a hammer thrower that paces around a point, jumps between floors and at length chases.
 * checkState() runs each step in order: it restarts idle timers, faces the player, paces if not
 * chasing, and last decides whether the ground is solid. partners() reads that decision to leave
 * the ground out of its collisions. A throw passes from raiseHammer() through a short wind-up to
 * throwHammer().
 */
#include "enemies/Krondel.h"

#include "characters/Character.h"
#include "data/HealthValue.h"
#include "ground/Ground.h"
#include "host/Runtime.h"
#include "level/Level.h"
#include "projectiles/Hammer.h"

namespace drov {
namespace {

constexpr double GRAVITY = 1250;        // px/s²
constexpr double FALL_MAX = 500;        // px/s
constexpr double WALK_SPEED = 30;       // px/s
constexpr double CHASE_SPEED = 60;      // px/s
constexpr double PACE_RANGE = 16;       // px to either side
constexpr double JUMP_PWR = 625;        // px/s, to the floor above
constexpr double SMALL_JUMP_PWR = 200;  // px/s, before it drops to the floor below

constexpr double TOP_FLOOR = 5 * TILE_SIZE;                     // y
constexpr double BOTTOM_FLOOR = STAGE_HEIGHT - 2 * TILE_SIZE;   // y
constexpr double SOLID_BELOW = STAGE_HEIGHT - 2.9 * TILE_SIZE;  // y; it never drops through the bottom floor
constexpr double DROP_DEPTH = 2 * TILE_SIZE;                    // px that it drops through the ground

constexpr int JUMP_TMR_DUR_MIN = 600;     // ms
constexpr int JUMP_TMR_DUR_MAX = 2000;    // ms
constexpr int HAMMER_TMR_DUR_MIN = 300;   // ms
constexpr int HAMMER_TMR_DUR_MAX = 1200;  // ms
constexpr double WIND_UP = 250;           // ms
constexpr double CHASE_TMR_DUR = 27000;   // ms

}

Krondel::Krondel(Cell cell)
    : Enemy("Krondel", HealthValue::KRONDEL, ScoreValue::KRONDEL), JUMP_TMR(*this, 0, [this] { jump(); }),
      HAMMER_TMR(*this, 0, [this] { raiseHammer(); }),
      HAMMER_DEL_TMR(*this, WIND_UP, [this] { throwHammer(); })
{
    colorNum = colorIn(cell, {"enemyKrondelGreen", "enemyKrondelBlue"});
    stompable = true;
    gravity = GRAVITY;
    vyMaxPsv = FALL_MAX;
}

void Krondel::setStats()
{
    setState(ST_NORMAL);
    setPlayFrame("walk-1");
    scaleX = -1;
    vx = WALK_SPEED;
    paceCenter = x;
    // Until this delay has passed it only paces. Nothing here clears the flag again, so later
    // chases begin as soon as the player is on its left.
    after(CHASE_TMR_DUR, [this] { chase = true; });
    Enemy::setStats();
}

Partners Krondel::partners() const
{
    Partners wanted = Enemy::partners();
    if (passThroughGround)
        wanted.ground = Partners::Grounds::None;
    return wanted;
}

void Krondel::checkState()
{
    stopAnim = !onGround;
    if (onGround && !JUMP_TMR.running())
        JUMP_TMR.start(runtime().random.wholeBetween(JUMP_TMR_DUR_MIN, JUMP_TMR_DUR_MAX));
    // The wind-up is tested as well, so a new wait does not begin before the raised hammer has
    // been thrown.
    if (!HAMMER_TMR.running() && !HAMMER_DEL_TMR.running())
        HAMMER_TMR.start(runtime().random.wholeBetween(HAMMER_TMR_DUR_MIN, HAMMER_TMR_DUR_MAX));

    facePlayer();
    if (cState == ST_NORMAL)
        pace();
    passThroughGround = cState == ST_NORMAL && isChangingFloors();
}

void Krondel::facePlayer()
{
    const bool playerOnLeft = player->nx < nx;
    scaleX = playerOnLeft ? -1 : 1;
    if (playerOnLeft && chase) {
        setState(ST_CHASE);
        vx = -CHASE_SPEED;
    } else if (cState == ST_CHASE) {
        setState(ST_NORMAL);
        // The pacing point moves to where the chase ended; otherwise pace() would pull it straight
        // back to the old one.
        paceCenter = nx;
    }
}

void Krondel::pace()
{
    vx = std::clamp(vx, -WALK_SPEED, WALK_SPEED);
    if (std::abs(nx - paceCenter) <= PACE_RANGE)
        return;
    // With the centre at 200, reaching 217 puts it back at 216 and turns 30 into -30. At 216 it is
    // within range again, so it does not turn twice.
    nx = std::clamp(nx, paceCenter - PACE_RANGE, paceCenter + PACE_RANGE);
    vx = -vx;
}

bool Krondel::isChangingFloors() const
{
    // startJumpLoc is empty until the first jump. For a drop, the ground becomes solid again once
    // it is more than DROP_DEPTH below the start, so that it can land on the next floor.
    if (cannotPassThroughGround || !startJumpLoc || ny > *startJumpLoc + DROP_DEPTH || ny > SOLID_BELOW)
        return false;
    // A high jump passes through the ground while rising and lands while falling. A drop is the
    // reverse: solid during the small hop, open on the way down.
    return jumpedHigh ? vy < 0 : vy > 0;
}

void Krondel::jump()
{
    if (!onGround)
        return;
    // From the bottom floor it goes up and from the top floor down, with an even chance in
    // between. Where it cannot pass through the ground it takes the high jump, even from the top
    // floor.
    jumpedHigh =
        ny == BOTTOM_FLOOR || cannotPassThroughGround || (ny != TOP_FLOOR && !runtime().random.chance(0.5));
    // Under gravity 1250 the high jump rises 625² / 2500 = 156 px and the small one 200² / 2500 =
    // 16 px.
    vy = jumpedHigh ? -JUMP_PWR : -SMALL_JUMP_PWR;
    startJumpLoc = ny;
}

void Krondel::groundBelow(Ground& ground)
{
    Enemy::groundBelow(ground);
    // Hard blocks make stairs and pillars, inside which it would be stuck.
    cannotPassThroughGround |= drov::contains(ground.currentLabel(), "block");
}

void Krondel::raiseHammer()
{
    // The number of the walking step carries over to the throwing pose, and throwHammer() maps it
    // back, so the legs do not jump.
    setStopFrame(currentLabel().starts_with("walk-2") ? "throw-2" : "throw-1");
    HAMMER_DEL_TMR.start();
}

void Krondel::throwHammer()
{
    setStopFrame(currentLabel().starts_with("throw-2") ? "walk-2" : "walk-1");
    level->spawn<Hammer>(colorNum == 1 ? Hammer::COLOR_BLACK : Hammer::COLOR_GRAY, *this);
}

void Krondel::checkFrame()
{
    loop("walk-1", "walk-2");
    loop("throw-1", "throw-2");
}

}
