/*
 * Buttons set speed, aim and fire, and checkState then turns ground contact, vx and those flags
 * into a state and a frame, while checkFrame keeps the looping frames going round. Shooting goes
 * through one flag, shoot, which fireBeam raises and two timers lower; the walking, standing and
 * jumping poses and the somersault read it. flipStart links a jump to its somersault: jump sets
 * it, landing clears it. The endings (pipe, flag pole, axe, exit, death) mostly wrap the Character
 * version with a pose, a sound or a mute.
 */
#include "characters/Orvane.h"

#include "level/Level.h"
#include "managers/EventManager.h"
#include "projectiles/OrvaneGuts.h"
#include "projectiles/OrvaneShot.h"
#include "utils/Strings.h"

namespace drov {
namespace {

constexpr double WALK_SPEED = 180;           // px/s, before the cap
constexpr double VX_MAX = 150;               // px/s
constexpr double JUMP_PWR = 500;             // px/s
constexpr double MAX_FALL_SPEED = 450;       // px/s
constexpr double SPRING_PWR = 300;           // px/s
constexpr double SPRING_PWR_BOOSTED = 700;   // px/s
constexpr double GRAVITY = 700;              // px/s²
constexpr double GRAVITY_UNDER_WATER = 400;  // px/s²
constexpr double FY = 0.0001;                // the share of a cut jump's rise that is left after a second

constexpr double FLIP_HEIGHT_DIST = 60;  // px
constexpr double FLAG_POLE_OFFSET = 15;  // px

constexpr double STILL_SHOOT_FOR = 50;       // ms
constexpr double MOVE_SHOOT_FOR = 140;       // ms
constexpr double STEP_EVERY = 150;           // ms
constexpr double DIE_TMR_DEL_NORMAL = 3000;  // ms
constexpr double DIE_TMR_DEL_PIT = 2500;     // ms

constexpr int MAX_SHOTS_ON_SCREEN = 3;
constexpr int NUM_PAR_FRAMES = 3;

constexpr std::array<ColorTriple, Character::MAX_PS> KEY_COLORS{{{0xFFD82800, 0xFF009400, 0xFFFC9838},
                                                                 {0xFFD82800, 0xFF009400, 0xFFFCC4D8},
                                                                 {0xFFE40058, 0xFF00B800, 0xFFFCC4FC}}};

}

// Both shot timers lower the same flag. A shot while moving holds its pose longer, 140 ms against
// 50 ms, so that it can be seen within the walk cycle.
Orvane::Orvane()
    : Character(Cast::ORVANE), STILL_SHOOT_TMR(*this, STILL_SHOOT_FOR, [this] { shoot = false; }),
      MOVE_SHOOT_TMR(*this, MOVE_SHOOT_FOR, [this] { shoot = false; }),
      STEP_TMR(*this, STEP_EVERY, [this] { stepTmrHandler(); })
{
    walkStartLab = "walk-1";
    mainAnimTmr = ANIM_MIN_FAST_TMR;
}

void Orvane::setStats()
{
    keyColors = KEY_COLORS;
    numParFrames = NUM_PAR_FRAMES;
    jumpPwr = JUMP_PWR;
    gravity = defGravity = GRAVITY;
    defGravityWater = GRAVITY_UNDER_WATER;
    defSpringPwr = SPRING_PWR;
    boostSpringPwr = SPRING_PWR_BOOSTED;
    vxMax = VX_MAX;
    vyMaxPsv = MAX_FALL_SPEED;
    // The base call comes last, so that it finds these fields already filled.
    Character::setStats();
}

void Orvane::movePlayer()
{
    steerAt(WALK_SPEED);
}

void Orvane::checkState()
{
    if (cState == ST_VINE) {
        flip = false;
        mainAnimTmr = VINE_ANIM_TMR;
        climbVine();
    } else if (onGround) {
        checkStateOnGround();
    } else {
        checkStateInAir();
    }
}

void Orvane::checkStateOnGround()
{
    // Clearing flipStart here means that walking off a ledge can't start a somersault; it takes a
    // new jump to set it.
    flip = jumped = false;
    flipStart.reset();
    mainAnimTmr = cState == ST_BALL ? ANIM_FAST_TMR : ANIM_MIN_FAST_TMR;
    // The ball keeps its own state and frame, so the standing and walking poses below must not
    // touch it.
    if (cState == ST_BALL)
        return;

    if (vx == 0) {
        STEP_TMR.stop();
        showPose(ST_STAND, concat(upBtn ? "upStand" : "stand", shoot ? "Shoot" : ""));
        return;
    }
    // A running timer is left to finish, since this line is reached on each update of a walk.
    if (!STEP_TMR.running())
        STEP_TMR.start();
    // A walk begins at frame 1. Once in stride, getParFrame picks the frame instead, so raising
    // the aim or firing doesn't send the legs back to the start.
    const bool inStride = cState == ST_WALK || cState == ST_WALK_UP;
    setPlayFrame(inStride ? getParFrame(walkCycle(upBtn)) : concat(walkCycle(upBtn), "-1"));
    setState(upBtn ? ST_WALK_UP : ST_WALK);
}

// These are bare cycle names, to which callers add a frame such as "-1". The word order differs
// between the cycles ("shootWalk" but "upWalkShoot"), and checkFrame spells out the same labels,
// so a rename must reach both.
std::string_view Orvane::walkCycle(bool aimingUp) const
{
    if (aimingUp)
        return shoot ? "upWalkShoot" : "upWalk";
    return shoot ? "shootWalk" : "walk";
}

void Orvane::checkStateInAir()
{
    STEP_TMR.stop();
    mainAnimTmr = ANIM_FAST_TMR;
    // A ball in the air stays a ball: it gets no jump pose and no somersault, but its rise is
    // still damped below.
    if (cState != ST_BALL) {
        setState(ST_JUMP);
        checkFlip();
        if (!flip)
            setStopFrame(concat(upBtn ? "upJump" : "jump", shoot ? "Shoot" : ""));
    }
    dampRise(FY);
}

// The y axis points down. A jump from y = 300 sets flipStart to 240: the somersault begins above
// that line while rising and ends once y is past 240 on the way down. Aiming up or firing ends it
// early, and it may begin again only if Orvane is still rising.
void Orvane::checkFlip()
{
    // There is no aiming in a somersault.
    if (!flipStart || y > *flipStart || upBtn || shoot) {
        flip = false;
    } else if (!flip && y < *flipStart && vy < 0) {
        flip = true;
        setPlayFrame("flipStart");
    }
}

void Orvane::checkFrame()
{
    // In ST_JUMP the loop concerns the somersault frames, as the other jump poses are stop frames.
    // The walks go back to frame 1 of the cycle that shoot calls for now, so a cycle begun while
    // firing can end in the plain one.
    if (cState == ST_BALL)
        loop("ballStart", "ballEnd");
    else if (cState == ST_JUMP)
        loop("flipStart", "flipEnd");
    else if (cState == ST_VINE)
        loop("climbStart", "climbEnd");
    else if (pastFrame("walk-3") || pastFrame("shootWalk-3"))
        setPlayFrame(concat(walkCycle(false), "-1"));
    else if (pastFrame("upWalk-3") || pastFrame("upWalkShoot-3"))
        setPlayFrame(concat(walkCycle(true), "-1"));
}

void Orvane::pressJmpBtn()
{
    if (cState == ST_VINE)
        return;
    // In a ball this press only uncurls, and does nothing when there is no headroom; the jump
    // itself takes another press.
    if (cState == ST_BALL)
        exitMorphBall("jump", ST_JUMP);
    else if (onGround)
        jump();
    Character::pressJmpBtn();
}

void Orvane::jump()
{
    Character::jump();
    // Only a jump with a direction held can become a somersault. A straight jump leaves flipStart
    // empty, as the ground left it.
    if (lftBtn || rhtBtn)
        flipStart = y - FLIP_HEIGHT_DIST;
    playSound(SoundNames::SFX_ORVANE_JUMP);
}

void Orvane::pressAtkBtn()
{
    if (cState == ST_VINE)
        return;
    Character::pressAtkBtn();
    // Beams and bombs are limited separately, so three beams in flight don't stop a ball from
    // laying bombs.
    if (cState == ST_BALL)
        layBomb();
    else if (BULLET_DCT.length() < MAX_SHOTS_ON_SCREEN)
        fireBeam();
}

void Orvane::fireBeam()
{
    BULLET_DCT.addItem(level->spawn<OrvaneShot>(*this));
    shoot = true;
    // On the ground, still means that no direction is held; in the air, it means aiming up.
    const bool still = onGround ? !lftBtn && !rhtBtn : upBtn;
    (still ? STILL_SHOOT_TMR : MOVE_SHOOT_TMR).start();
    // The pose changes with the press itself, and a somersault under way ends here, because shoot
    // is already set.
    checkState();
}

void Orvane::stepTmrHandler()
{
    // The timer runs once per start, so the handler starts it again for as long as the walk lasts.
    // Muting drops the sound but not the rhythm.
    if (!muteStepSounds)
        playSound(SoundNames::SFX_ORVANE_STEP);
    if (onGround && vx != 0)
        STEP_TMR.start();
}

void Orvane::landOnGround()
{
    if (cState != ST_BALL)
        playSound(SoundNames::SFX_ORVANE_LAND);
}

void Orvane::powerUpStart()
{
    Character::powerUpStart();
    // Only a power-up from DEF_PS goes through the swap; from a higher state, the base call is all
    // that happens here.
    if (pState == DEF_PS)
        swapPsStart(DEF_PS, DEF_PS + 1);
}

void Orvane::activateWatchModeEnterPipe()
{
    Character::activateWatchModeEnterPipe();
    // No method of the class clears this flag, so the footsteps stay silent from here on.
    muteStepSounds = true;
}

void Orvane::enterPipeHorz()
{
    Character::enterPipeHorz();
    mainAnimTmr = ANIM_MIN_FAST_TMR;
}

void Orvane::slideDownFlagPole()
{
    Character::slideDownFlagPole();
    setStopFrame("slide");
    // The offset counts from where the base call has put nx, so it must follow that call.
    nx -= FLAG_POLE_OFFSET;
    // The timer that would lower the lantern never runs again.
    shoot = false;
}

void Orvane::stopFlagPoleSlide()
{
    Character::stopFlagPoleSlide();
    if (onGround) {
        showPose(ST_STAND, "stand");
        return;
    }
    setState(ST_JUMP);
    setPlayFrame("flipStart");
    flip = jumped = true;
    // With the line at the bottom of the stage, y can't pass it during the fall, so checkFlip
    // keeps the somersault going down to the ground.
    flipStart = STAGE_HEIGHT;
}

void Orvane::getAxe()
{
    if (cState == ST_BALL)
        exitMorphBall("jump", ST_JUMP);
    Character::getAxe();
}

void Orvane::enterLevelExit()
{
    Character::enterLevelExit();
    muteStepSounds = true;
}

void Orvane::initiatePitDeath()
{
    // The delay is set ahead of the base call, so that it is in place when that runs.
    dieTmrDel = DIE_TMR_DEL_PIT;
    Character::initiatePitDeath();
    playSound(SoundNames::SFX_ORVANE_DIE);
}

void Orvane::initiateNormalDeath()
{
    // The base version isn't called here: Orvane is hidden and frozen, the numbered pieces take
    // its place, and the death timer is started directly.
    stopUpdate = stopAnim = stopHit = true;
    visible = false;
    for (int number = 1; number <= OrvaneGuts::COUNT; ++number)
        level->spawn<OrvaneGuts>(number);
    eventMngr().startDieTmr(DIE_TMR_DEL_NORMAL);
    playSound(SoundNames::SFX_ORVANE_DIE);
}

}
