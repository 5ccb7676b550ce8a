/*
 * Drives the castle boss through guarding, chasing and the fall with its bridge. checkState()
 * picks chase() or standGuard() and then keeps the boss within the bridge. Fire runs through two
 * timers: startFbTmr() sets the wait, drawBreath() closes the mouth and stops the walk, and
 * breathe() spawns the fireball and sets it walking again. Hammer throwers use THROW_HAMMER_TMR
 * instead and breathe fire only while off screen. breakBridgeStart() has to come before
 * breakBridgeEnd(), which gives gravity back.
 */
#include "enemies/Gravok.h"

#include "characters/Pelko.h"
#include "data/DamageValue.h"
#include "data/HealthValue.h"
#include "host/Runtime.h"
#include "level/Level.h"
#include "managers/SoundManager.h"
#include "projectiles/GravokFireBall.h"
#include "projectiles/Hammer.h"

namespace drov {
namespace {

constexpr double WALK_SPEED = 30;                // px/s
constexpr double RUN_SPEED = 62;                 // px/s
constexpr double JUMP_PWR = 280;                 // px/s
constexpr double BRIDGE_MARGIN = 3 * TILE_SIZE;  // px at its near end that it leaves to the character
constexpr double ADVANCE_CHANCE = 0.4;           // after a breath; otherwise it backs away

constexpr int JUMP_TMR_DUR_MIN = 400;          // ms
constexpr int JUMP_TMR_DUR_MAX = 3000;         // ms
constexpr int FB_TMR_DUR_MIN = 1500;           // ms
constexpr int FB_TMR_DUR_MAX = 3500;           // ms
constexpr double DRAWS_BREATH_FOR = 450;       // ms
constexpr int THROW_HAMMER_TMR_DUR_MIN = 40;   // ms
constexpr int THROW_HAMMER_TMR_DUR_MAX = 200;  // ms
constexpr double BOOM_STUN_DUR = 200;          // ms

constexpr int MAX_FIREBALLS_ON_SCREEN = 2;
constexpr int MAX_HAMMERS_ON_SCREEN = 6;
constexpr int NUM_FIREBALLS_TO_KILL = 5;
constexpr int FIRST_HAMMER_WORLD = 6;

bool isHammerWorld(const Level& level)
{
    return level.worldNum >= FIRST_HAMMER_WORLD;
}

int startingHealth(const Level& level)
{
    // Against Pelko the health is a multiple of his fireball's damage, so the fifth one brings it
    // to exactly 0, which is fatal.
    if (level.player->is<Pelko>())
        return DamageValue::PELKO_FIRE_BALL * NUM_FIREBALLS_TO_KILL;
    return isHammerWorld(level) ? HealthValue::GRAVOK_HAMMER : HealthValue::GRAVOK_NORMAL;
}

}

// The health is worked out before the Enemy base exists, so it has to use Level::levelInstance;
// the initialisers after the base can use the level member.
Gravok::Gravok()
    : Enemy("Gravok", startingHealth(*Level::levelInstance), ScoreValue::GRAVOK),
      throwHammers(isHammerWorld(*level)), FB_TMR(*this, 0, [this] { drawBreath(); }),
      FB_DEL_TMR(*this, DRAWS_BREATH_FOR, [this] { breathe(); }), JUMP_TMR(*this, 0, [this] { jump(); }),
      THROW_HAMMER_TMR(*this, THROW_HAMMER_TMR_DUR_MIN, [this] { throwHammer(); })
{
    testPlatform = false;
    BOOM_STUN_TMR.setDelay(BOOM_STUN_DUR);
}

void Gravok::setStats()
{
    setState(ST_NORMAL);
    scaleX = -1;
    vx = -WALK_SPEED;
    floorY = y;
    Enemy::setStats();
}

void Gravok::getXMaxMin(double rightMostX, double leftMostX)
{
    xMax = rightMostX + TILE_SIZE;
    xMin = leftMostX + BRIDGE_MARGIN;
}

void Gravok::checkState()
{
    // Without this return, chase() or standGuard() would replace the state and set it moving again
    // while the bridge goes.
    if (cState == ST_BREAKING_BRIDGE)
        return;
    if (onGround && !JUMP_TMR.running())
        JUMP_TMR.start(runtime().random.wholeBetween(JUMP_TMR_DUR_MIN, JUMP_TMR_DUR_MAX));
    // In the air it counts as guarding even if the character has got past, so a chase begins or
    // resumes on the ground.
    if (onGround && player->nx > nx)
        chase();
    else
        standGuard();
    stayOnBridge();
}

void Gravok::chase()
{
    setState(ST_CHASE);
    scaleX = 1;
    vx = RUN_SPEED;
}

void Gravok::standGuard()
{
    setState(ST_NORMAL);
    scaleX = -1;
    // Coming from a chase, 62 is cut to 30 with its direction kept. A vx of 0 stays 0, which holds
    // it still while it draws breath.
    vx = std::clamp(vx, -WALK_SPEED, WALK_SPEED);
    if (!throwHammers) {
        startFbTmr();
        return;
    }
    // A hammer thrower makes no pause for breath on screen, so nothing else would set it moving
    // after a chase that ended at the right edge with vx 0.
    if (vx == 0)
        vx = -WALK_SPEED;
    if (!THROW_HAMMER_TMR.running())
        THROW_HAMMER_TMR.start();
}

void Gravok::stayOnBridge()
{
    if (hLft <= xMin) {
        // The absolute value points inwards whatever the direction was; a plain change of sign
        // could send it back out.
        vx = std::abs(vx);
        nx = xMin + hWidth / 2;
    } else if (hRht >= xMax) {
        // In a chase it waits at the right end, since turning back would take it away from the
        // character.
        vx = cState == ST_NORMAL ? -std::abs(vx) : 0;
        nx = xMax - hWidth / 2;
    }
}

void Gravok::jump()
{
    // The timer may run out in mid-air or during a chase, and the hop is then dropped.
    if (!onGround || cState != ST_NORMAL)
        return;
    vy = -JUMP_PWR;
    onGround = false;
}

void Gravok::checkStgPos()
{
    Enemy::checkStgPos();
    // gfbX is tested before it is read, as it stays empty until something sets it.
    if (!onScreen && !stopUpdate && gfbX && player->nx >= *gfbX)
        startFbTmr();
}

bool Gravok::hasFireToSpare() const
{
    return FB_DCT.length() < MAX_FIREBALLS_ON_SCREEN;
}

void Gravok::startFbTmr()
{
    if (FB_TMR.running() || !hasFireToSpare())
        return;
    // The first breath skips the random wait of 1.5 to 3.5 s. The timer still starts below, for
    // the second one.
    if (std::exchange(firstFB, false))
        drawBreath();
    FB_TMR.start(runtime().random.wholeBetween(FB_TMR_DUR_MIN, FB_TMR_DUR_MAX));
}

void Gravok::drawBreath()
{
    if (onScreen) {
        if (cState != ST_NORMAL || throwHammers)
            return;
        vx = 0;
        setStopFrame(currentLabel().starts_with("open-2") ? "close-2" : "close-1");
    }
    FB_DEL_TMR.start();
}

void Gravok::breathe()
{
    // The camera may leave it behind before it has finished falling.
    if (cState == ST_BREAKING_BRIDGE && !onScreen)
        return;

    // Checked again because the state or the number of fireballs may have changed during the 450
    // ms since drawBreath().
    const bool inTheMood = !onScreen || (cState == ST_NORMAL && !throwHammers);
    if (inTheMood && hasFireToSpare())
        FB_DCT.addItem(level->spawn<GravokFireBall>(*this, floorY));

    // The mouth opens again even if no fireball was spawned, or the closed frame would stay.
    if (currentLabel().starts_with("close"))
        setPlayFrame(currentLabel().starts_with("close-2") ? "open-2" : "open-1");
    if (onScreen && cState == ST_NORMAL)
        vx = runtime().random.chance(ADVANCE_CHANCE) ? -WALK_SPEED : WALK_SPEED;
}

void Gravok::throwHammer()
{
    // A new delay is drawn on each call, even when the state or the limit of six stops the throw.
    THROW_HAMMER_TMR.setDelay(
        runtime().random.wholeBetween(THROW_HAMMER_TMR_DUR_MIN, THROW_HAMMER_TMR_DUR_MAX));
    if (cState == ST_NORMAL && HAMMER_DCT.length() < MAX_HAMMERS_ON_SCREEN)
        HAMMER_DCT.addItem(level->spawn<Hammer>(Hammer::COLOR_GRAY, *this));
}

void Gravok::stunAtk()
{
    // It flashes, but nothing so small stops it.
    Enemy::stunAtk();
    thaw();
}

void Gravok::breakBridgeStart()
{
    setState(ST_BREAKING_BRIDGE);
    vx = vy = 0;
    defyGrav = stopHit = true;
}

void Gravok::breakBridgeEnd()
{
    defyGrav = false;
    stopAnim = true;
    sndMngr().playSoundNow(SoundNames::SFX_GAME_GRAVOK_FALL);
}

void Gravok::die()
{
    // Chosen before Enemy::die(), which uses height() to place the flipped picture. In world 3 the
    // frame is "die_3".
    setStopFrame("die_" + std::to_string(level->worldNum));
    Enemy::die();
    vx = 0;
    // Enemy::die() has just queued the kick sound and set a sideways speed; both give way to a
    // straight fall with its own sound.
    sndMngr().removeStoredSound(SoundNames::SFX_GAME_KICK_SHELL);
    playSound(SoundNames::SFX_GAME_GRAVOK_FALL);
}

}
