/*
 * Drives a whip fighter who commits to his leaps: in the air the held direction counts only when
 * he jumps or leaves a spring. checkState handles vine, ground and air separately, and movePlayer
 * sets the walking speed or resumes a leap that a wall broke off. An attack keeps ST_ATTACK until
 * checkAttackFrame finds its last frame passed. A normal death goes from the knock-back through
 * the landing to kneel, which starts the closing timer.
 */
#include "characters/Morlac.h"

#include "data/DamageValue.h"
#include "ground/Ground.h"
#include "level/Level.h"
#include "managers/EventManager.h"
#include "projectiles/MorlacProjectile.h"

namespace drov {
namespace {

constexpr double WALK_SPEED = 150;           // px/s
constexpr double JUMP_PWR = 550;             // px/s
constexpr double SPRING_PWR = 500;           // px/s
constexpr double SPRING_PWR_BOOSTED = 1000;  // px/s
constexpr double GRAVITY = 1500;             // px/s²
constexpr double GRAVITY_UNDER_WATER = 750;  // px/s²

constexpr double FLAG_POLE_OFFSET = 20;   // px
constexpr int HIT_DIST_OVER_OFFSET = 30;  // px

constexpr double DIE_BOOST = 200;            // px/s
constexpr double DIE_TMR_DEL_NORMAL = 1700;  // ms from the end of the kneel
constexpr double DIE_TMR_DEL_PIT = 2500;     // ms
constexpr int NUM_KNEEL_FRAMES = 3;

constexpr std::array WHIP_DAMAGE{DamageValue::MORLAC_SHORT_WHIP, DamageValue::MORLAC_MORNING_STAR,
                                 DamageValue::MORLAC_FLAME_WHIP};

constexpr Argb UNUSED_KEY = 0x00000002;  // only his mane and coat change colour
constexpr std::array<ColorTriple, Character::MAX_PS> KEY_COLORS{{{UNUSED_KEY, 0xFF522100, 0xFFE79C21},
                                                                 {UNUSED_KEY, 0xFF881400, 0xFFFF9229},
                                                                 {UNUSED_KEY, 0xFF000000, 0xFFDE3B3C}}};
constexpr CyclePalettes CYCLE_COLORS{{{0xFFFFE7E7, 0xFFB70000, 0xFFF0F000},
                                      {0xFFFFFFFF, 0xFF005D02, 0xFF00CCFF},
                                      {0xFFCDC3FF, 0xFF004557, 0xFFCB3DFF}}};

}

Morlac::Morlac() : Character(Cast::MORLAC)
{
    mainAnimTmr = ANIM_VERY_SLOW_TMR;
}

void Morlac::setStats()
{
    keyColors = KEY_COLORS;
    jumpPwr = JUMP_PWR;
    gravity = defGravity = GRAVITY;
    defGravityWater = GRAVITY_UNDER_WATER;
    defSpringPwr = SPRING_PWR;
    boostSpringPwr = SPRING_PWR_BOOSTED;
    Character::setStats();
}

void Morlac::firstCollisionCheck()
{
    // If he starts in mid-air he has no jump until the ground, a spring or a stomped enemy gives
    // him one.
    if (!onGround)
        canDoubleJump = false;
}

void Morlac::checkState()
{
    if (cState == ST_VINE)
        climbVine();
    else if (onGround)
        checkStateOnGround();
    else
        checkStateInAir();
    // Comes last because it reads the pose, which the branches above may just have changed.
    checkWhipReach();
}

void Morlac::checkStateOnGround()
{
    // A speed saved from a leap that a wall broke off ends with the landing; otherwise movePlayer
    // would bring it back in the next jump.
    lastVX = 0;
    jumped = attackedInAir = false;
    canDoubleJump = true;

    if (cState == ST_ATTACK)
        return;
    if (cState == ST_DIE) {
        // Only "takeDamage" leads on to the kneel, so later checks do not restart it from
        // "dieEnd".
        if (shows("takeDamage"))
            holdPose("dieStart");
    } else if (dwnBtn) {
        showPose(ST_CROUCH, "crouch");
        justCrouched = true;
    } else if (vx == 0) {
        showPose(ST_STAND, "stand");
    } else {
        setState(ST_WALK);
        if (lState != ST_WALK)
            setPlayFrame("walkStart");
    }
}

void Morlac::checkStateInAir()
{
    if (cState == ST_ATTACK)
        return;
    // An attack in the air ends the "jump" pose for the rest of the rise, until he lands or jumps
    // again.
    showPose(ST_JUMP, vy < 0 && !attackedInAir ? "jump" : "stand");

    // Leaving a spring works like a fresh take-off, with a new direction and a mid-air jump. While
    // still on it he merely turns.
    if (lastOnSpring && !onSpring) {
        takeHeldDirection();
        canDoubleJump = true;
    } else if (onSpring && heldDirection() != 0) {
        scaleX = heldDirection();
    }
}

void Morlac::checkWhipReach()
{
    // The whip strikes only in the last frame of a swing. In power state 2, a width of 24 px would
    // make hitDistOver 24 + 30 = 54; in state 1 it stays 0.
    checkAtkRect = shows("attackEnd") || shows("crouchAttackEnd");
    // The longer whips reach past the distance at which contacts are usually looked for.
    hitDistOver = checkAtkRect && pState > DEF_PS ? static_cast<int>(width()) + HIT_DIST_OVER_OFFSET : 0;
}

void Morlac::movePlayer()
{
    if (onGround) {
        if (cState == ST_ATTACK || cState == ST_CROUCH || heldDirection() == 0)
            vx = 0;
        else if (openDirection() != 0 && !std::exchange(justCrouched, false) && freeToSteer())
            setOff(openDirection());
        return;
    }
    if (cState == ST_VINE) {
        if (heldDirection() != 0 && freeToSteer())
            takeHeldDirection();
        return;
    }
    // A wall only interrupts his leap.
    if (lastVX != 0 && !wallOnLeft && !wallOnRight)
        vx = std::exchange(lastVX, 0);
}

void Morlac::setOff(int direction)
{
    vx = direction * WALK_SPEED;
    scaleX = direction;
}

void Morlac::takeHeldDirection()
{
    const int direction = heldDirection();
    // With neither or both directions held, he keeps the speed and facing that he has.
    if (direction == 0)
        return;
    setOff(direction);
    // If 150 is saved and left is now held, the product is -150: the old run to the right is
    // dropped, or movePlayer would restore it over the new one.
    if (lastVX * direction < 0)
        lastVX = 0;
}

void Morlac::pressJmpBtn()
{
    if (cState == ST_VINE)
        return;
    // On a spring the press starts no jump here and only reaches the base method.
    if (!onSpring && (onGround || canDoubleJump))
        jump();
    Character::pressJmpBtn();
}

void Morlac::jump()
{
    // The exchange yields the old onGround. A jump from the ground therefore leaves one more in
    // the air, and that second jump uses it up.
    canDoubleJump = std::exchange(onGround, false);
    attackedInAir = false;
    jumped = true;
    vy = -jumpPwr;
    setStopFrame("crouch");
    setState(ST_JUMP);
    takeHeldDirection();
}

void Morlac::pressAtkBtn()
{
    if (cState == ST_VINE)
        return;
    Character::pressAtkBtn();
    if (cState == ST_ATTACK)
        return;

    setPlayFrame(onGround && dwnBtn ? "crouchAttackStart" : "attackStart");
    setState(ST_ATTACK);
    playSound(pState == MAX_PS ? SoundNames::SFX_MORLAC_FLAME_WHIP : SoundNames::SFX_MORLAC_WHIP);
    attackedInAir |= !onGround;
}

void Morlac::landAttack(IAttackable& target)
{
    strike(target, WHIP_DAMAGE.at(pState - 1), SoundNames::SFX_MORLAC_HIT_ENEMY);
}

void Morlac::pressSpcBtn()
{
    if (cState == ST_VINE)
        return;
    Character::pressSpcBtn();
    // His power state is also the number of projectiles that he may have out: one in state 1,
    // three in state 3.
    if (cState == ST_ATTACK || level->PLAYER_PROJ_DCT.length() >= pState)
        return;

    setPlayFrame(onGround && dwnBtn ? "crouchThrowStart" : "throwStart");
    setState(ST_ATTACK);
}

void Morlac::checkFrame()
{
    if (cState == ST_WALK || cState == ST_PIPE)
        loop("walkStart", "walkEnd");
    else if (cState == ST_ATTACK)
        checkAttackFrame();
    else if (cState == ST_VINE)
        loop("climbStart", "climbEnd");
    else if (cState == ST_DIE && shows("dieStart"))
        kneel();
}

void Morlac::checkAttackFrame()
{
    // The projectile leaves when the last throwing frame appears, but the state ends only after
    // that frame has passed.
    if (shows("throwEnd") || shows("crouchThrowEnd"))
        level->spawn<MorlacProjectile>(shows("crouchThrowEnd"));
    else if (pastFrame("attackEnd") || pastFrame("throwEnd"))
        finishAttack(onGround ? ST_STAND : ST_JUMP, "stand");
    else if (pastFrame("crouchAttackEnd") || pastFrame("crouchThrowEnd"))
        finishAttack(ST_CROUCH, "crouch");
}

void Morlac::finishAttack(State state, std::string_view pose)
{
    showPose(state, pose);
    ATK_DCT.clear();
}

void Morlac::groundAbove(Ground& ground)
{
    hitCeiling = true;
    // The pose changes before he is placed under the ceiling, so that the hit points used there
    // belong to the new pose. They are set again after the move. Attacks and vines keep their own
    // frames.
    if (cState != ST_ATTACK && cState != ST_VINE) {
        setStopFrame("stand");
        setHitPoints();
    }
    stopUnderCeiling(ground);
    setHitPoints();
    playSound(SoundNames::SFX_GAME_HIT_CEILING);
}

void Morlac::bounce(Enemy& stomped)
{
    Character::bounce(stomped);
    // Each stomp allows another jump in mid-air, even if he had used his up.
    canDoubleJump = true;
}

void Morlac::hitAnimation()
{
    Character::hitAnimation();
    setStopFrame("takeDamage");
}

void Morlac::flash()
{
    stepColorCycle(CYCLE_COLORS);
}

void Morlac::slideDownFlagPole()
{
    Character::slideDownFlagPole();
    nx -= FLAG_POLE_OFFSET;
    setStopFrame("slide");
    // The slide may interrupt a swing in its striking frame; with "slide" showing, this clears the
    // whip's reach at once.
    checkWhipReach();
}

void Morlac::initiatePitDeath()
{
    dieTmrDel = DIE_TMR_DEL_PIT;
    Character::initiatePitDeath();
    playSound(SoundNames::MFX_MORLAC_DIE);
}

void Morlac::initiateNormalDeath()
{
    knockBack(DIE_BOOST);
    // Otherwise movePlayer could put the saved run in place of the knock-back.
    lastVX = 0;
    holdPose("takeDamage");
    // The death poses are still frames, yet kneel counts its time through checkFrame.
    checkFrameDuringStopAnim = true;
    playSound(SoundNames::SFX_MORLAC_HIT);
}

void Morlac::kneel()
{
    if (frameCtr == 0)
        playSound(SoundNames::MFX_MORLAC_DIE);
    // Counting from 0, the first three calls hold "dieStart" and the fourth shows "dieEnd" and
    // starts the timer. checkFrame then no longer calls this, so the timer starts once.
    if (++frameCtr <= NUM_KNEEL_FRAMES)
        return;
    holdPose("dieEnd");
    eventMngr().startDieTmr(DIE_TMR_DEL_NORMAL);
}

void Morlac::holdPose(std::string_view pose)
{
    // The pose before may have been locked by this same method, so the lock must open for the
    // change.
    lockFrame = false;
    setStopFrame(pose);
    lockFrame = true;
}

}
