/*
 * Carries out the part of each step that the playable characters share. `updateStats` drives it: a
 * pipe or the flag pole takes over the whole step, and otherwise the platform's carry comes first,
 * then the subclass's `checkState`, then the buttons and the steering. Flags that hold for one
 * step, such as `onPipeVert`, are cleared only after these have read them. Button events arrive
 * apart from the step and leave flags, such as `exitVine`, for it to act on.
 */
#include "characters/Character.h"

#include "level/Level.h"
#include "pickups/PipeTransporter.h"

namespace drov {
namespace {

constexpr double FALL_BTWN_DUR = 50;         // ms
constexpr double FREEZE_DUR = 1000;          // ms, of a power-up or of damage
constexpr double NO_DAMAGE_DUR = 2500;       // ms
constexpr double STAR_PWR_TMR_1_DUR = 9500;  // ms of fast flashing
constexpr double STAR_PWR_TMR_2_DUR = 1200;  // ms of slow flashing
constexpr double STAR_PWR_TMR_3_DUR = 1300;  // ms more, without the music
constexpr double FIRST_BUBBLE = 500;         // ms
constexpr double STUCK_IN_WALL_SHIFT = 3;    // px a step

}

Character::Character(const CastMember& identity)
    : AnimatedObject(identity.name, Kind::Character), identity(identity),
      secondsLeftSnd(identity.secondsLeftSnd),
      FALL_BTWN_TMR(*this, FALL_BTWN_DUR, [this] { fallBtwn = false; }),
      freezeTmr(FREEZE_DUR, CustomTimer::ONCE, [this] { freezeTmrLsr(); }),
      noDamageTmr(*this, NO_DAMAGE_DUR,
                  [this] {
                      takeNoDamage = false;
                      alpha = 1;
                  }),
      starPwrTmr1(*this, STAR_PWR_TMR_1_DUR, [this] { starPwrTmr1Handler(); }),
      starPwrTmr2(*this, STAR_PWR_TMR_2_DUR, [this] { starPwrTmr2Handler(); }),
      starPwrTmr3(*this, STAR_PWR_TMR_3_DUR, [this] { starPwrTmr3Handler(); }),
      bubbleTmr(*this, FIRST_BUBBLE, [this] { breatheOut(); })
{
    player = this;
    animatesInFreeze = true;
}

void Character::initiate()
{
    AnimatedObject::initiate();
    for (const AnimClock clock : ALL_ANIM_TMRS)
        ACTIVE_ANIM_TMRS_DCT.addItem(clock);
    lastOnGround = true;
    onGround = false;
}

void Character::setStats()
{
    onScreen = onGround = true;
    changePwrState();
    setStopFrame("stand");
    cState = ST_STAND;
    AnimatedObject::setStats();
}

void Character::updateStats()
{
    AnimatedObject::updateStats();
    if (cState == ST_PIPE) {
        stepThroughPipe();
        return;
    }
    if (cState == ST_FLAG_SLIDE) {
        if (onGround && !animatesAtPoleFoot())
            stopAnim = true;
        return;
    }

    checkPlatform();
    checkState();
    checkBtns();
    steer();
    if (level->waterLevel && cState != ST_DIE)
        applyWaterRules();
    clearStepFlags();
    lastCharacterCheck();
}

void Character::checkPlatform()
{
    // Both are emptied even when it rides nothing, so that an old value cannot move it on a later
    // platform. A new top wins over a sideways shift.
    const auto top = std::exchange(nyPlatform, std::nullopt);
    const auto shift = std::exchange(dxPlatform, std::nullopt);
    if (!onPlatform)
        return;
    if (top)
        ny = *top;
    else if (shift && !cloudPlatform)
        nx += *shift;
}

void Character::checkBtns()
{
    if (dwnBtn && onGround && onPipeVert)
        enterPipeVert();
    else if (rhtBtn && onGround && onPipeHorz)
        enterPipeHorz();
}

void Character::steer()
{
    if (!stuckInWall) {
        movePlayer();
    } else if (!clingsToWall()) {
        vx = vy = 0;
        // Backs out against the way it faces, a little at each step: with `facing()` at 1, an `nx`
        // of 100 becomes 97.
        nx -= facing() * STUCK_IN_WALL_SHIFT;
    }
}

void Character::clearStepFlags()
{
    // The boost lapses as soon as it is off the spring.
    springBoost &= onSpring;
    onPipeVert = onPipeHorz = cloudPlatform = stompedEnemyThisCycle = false;
    // The pipe is kept while travelling, since later steps still need it.
    if (cState != ST_PIPE)
        pipe = nullptr;
}

void Character::gravityPull()
{
    // On the ground a step ago, in the air now and not by a jump: it walked off an edge.
    if (lastOnGround && !onGround && !jumped && dropsIntoGaps()) {
        FALL_BTWN_TMR.start();
        fallBtwn = true;
    }
    AnimatedObject::gravityPull();
}

void Character::drawObj()
{
    moveTo(nx, ny);
    onScreen = true;
}

void Character::cleanUp()
{
    AnimatedObject::cleanUp();
    // This timer is no `ObjectTimer` and its callback holds `this`, so it is stopped by hand.
    freezeTmr.stop();
}

void Character::jump()
{
    onGround = false;
    vy = -jumpPwr;
    setState(ST_JUMP);
    setStopFrame("jump");
}

void Character::enterLockedState(State state)
{
    // Sets the new state while the lock is off, even when one sequence takes over from another.
    leaveLockedState(state);
    lockState = true;
}

void Character::leaveLockedState(State next)
{
    lockState = false;
    setState(next);
}

int Character::openDirection() const
{
    const int direction = heldDirection();
    // With nothing held this looks at the left wall, but the answer is 0 either way.
    return (direction > 0 ? wallOnRight : wallOnLeft) ? 0 : direction;
}

bool Character::freeToSteer()
{
    if (cState != ST_VINE)
        return true;
    // Holding a direction is not enough to step off; one must have been let go on the vine before.
    if (exitVine)
        getOffVine();
    return cState != ST_VINE;
}

void Character::steerAt(double speed)
{
    if (heldDirection() == 0) {
        // Only letting go stops it here; against a wall or held on a vine, `vx` stays as it was.
        // `freeToSteer` is asked last because it may take the character off the vine.
        vx = 0;
    } else if (const int direction = openDirection(); direction != 0 && freeToSteer()) {
        vx = direction * speed;
        scaleX = direction;
    }
}

void Character::cutHop()
{
    // After `beginHop`, only the first call turns the damping on.
    if (!std::exchange(releasedJumpBtn, true))
        frictionY = true;
}

void Character::dampRise(double friction)
{
    if (frictionY && vy < 0)
        vy = slowed(vy, friction);
    else
        frictionY = false;
}

void Character::pressDwnBtn()
{
    HeldButtons::pressDwnBtn();
    // Enters at the press itself; `checkBtns` covers a button already held when the pipe is
    // reached.
    if (onGround && onPipeVert)
        enterPipeVert();
}

void Character::pressJmpBtn()
{
    springBoost |= onSpring;
}

void Character::relLftBtn()
{
    HeldButtons::relLftBtn();
    exitVine |= cState == ST_VINE;
}

void Character::relRhtBtn()
{
    HeldButtons::relRhtBtn();
    exitVine |= cState == ST_VINE;
}

}
