/*
 * Walks, jumps and poses Zintar, whose head is a clip of its own that has to be kept in step with
 * his body. movePlayer sets his speed, checkState turns speed, ground and shooting into a state
 * and a pose, and checkFrame loops that pose. Walking has two parallel cycles, with and without
 * the raised cannon, and walkCycle tells which one applies now. Changing between them keeps the
 * step, so that a shot does not restart his stride.
 */
#include "characters/Zintar.h"

#include "graphics/Scenery.h"
#include "graphics/ZintarHead.h"
#include "level/Level.h"
#include "utils/Strings.h"

namespace drov {
namespace {

constexpr double WALK_SPEED = 150;         // px/s
constexpr double STOP_SPEED = 5;           // px/s; anything slower is standing
constexpr double ACCELERATION = 600;       // px/s²
constexpr double BRAKING = 0.0000001;      // the share of its speed that is left after a second
constexpr double RISE_BRAKING = 0.000001;  // likewise, once jump is let go
constexpr double JUMP_PWR = 580;           // px/s
constexpr double JUMP_PWR_WATER = 550;     // px/s
constexpr double GRAVITY = 1100;           // px/s²
constexpr double GRAVITY_WATER = 500;      // px/s²
constexpr double FALL_MAX = 700;           // px/s
constexpr double SPRING_PWR = 400;         // px/s
constexpr double SPRING_PWR_BOOST = 860;   // px/s
constexpr double STEP_TMR_DUR = 100;       // ms
constexpr double SHOOT_TMR_DUR = 200;      // ms
constexpr double DIE_TMR_DEL = 2500;       // ms
constexpr int WALK_STEPS = 4;

constexpr ColorTriple TIDE_COLORS{0xFF000000, 0xFF0070EC, 0xFF00E8D8};
constexpr ColorTriple EMBER_COLORS{0xFF000000, 0xFFE82800, 0xFFDDAB30};

}

Zintar::Zintar()
    : Character(Cast::ZINTAR), head(replaceChild("head", create<ZintarHead>(*this))),
      STEP_TMR(*this, STEP_TMR_DUR), shootTmr(*this, SHOOT_TMR_DUR)
{
    walkStartLab = "walk-1";
    dieTmrDel = DIE_TMR_DEL;
}

void Zintar::setStats()
{
    // By power state: the first two share their colours.
    keyColors = {TIDE_COLORS, TIDE_COLORS, EMBER_COLORS};
    jumpPwr = level->waterLevel ? JUMP_PWR_WATER : JUMP_PWR;
    gravity = defGravity = GRAVITY;
    defGravityWater = GRAVITY_WATER;
    defSpringPwr = SPRING_PWR;
    boostSpringPwr = SPRING_PWR_BOOST;
    vxMax = WALK_SPEED;
    vxMin = STOP_SPEED;
    vyMaxPsv = FALL_MAX;
    numParFrames = WALK_STEPS;
    Character::setStats();

    if (level->bg->currentLabel() == "black")
        head.createHairOutline();
}

void Zintar::setState(State state)
{
    // Must run before the base call, which changes cState. The head is switched only on a real
    // change of state, and not while the state is locked.
    if (!lockState && state != cState) {
        if (state == ST_STAND || state == ST_WALK)
            head.setStopFrame("openClosed");
        else if (state == ST_JUMP || state == ST_SLIDE)
            head.setStopFrame("openOpen");
    }
    Character::setState(state);
}

void Zintar::checkState()
{
    ceilingAboveSlide = false;
    if (cState == ST_VINE) {
        climbVine();
        return;
    }

    if (onGround) {
        jumped = false;
        if (sliding())
            checkSlide();
        else
            standOrWalk();
    } else {
        showPose(ST_JUMP, shoot() ? "jumpShoot" : "jump");
        dampRise(RISE_BRAKING);
    }
    // Lifts the lower limit that movePlayer sets on the way into a pipe.
    if (!sliding())
        vxMax = WALK_SPEED;
}

void Zintar::standOrWalk()
{
    // Read before setState overwrites it. Someone already walking carries on at the matching step;
    // someone who has just set off begins at step 1.
    const bool wasWalking = cState == ST_WALK;
    setState(vx == 0 ? ST_STAND : ST_WALK);

    // A shot hides the first step: "walk-0" turns into "shoot" even if he has begun to move.
    if (shoot() && (vx == 0 || shows("walk-0")))
        setStopFrame("shoot");
    else if (!shoot() && STEP_TMR.running())
        setStopFrame("walk-0");
    else if (vx == 0)
        setStopFrame("stand");
    else
        setPlayFrame(wasWalking ? getParFrame(walkCycle()) : concat(walkCycle(), "-1"));
}

void Zintar::movePlayer()
{
    if (sliding()) {
        steerSlide();
        return;
    }

    // A key held towards a side that is not open neither pushes nor brakes him.
    if (heldDirection() == 0) {
        vx = slowed(vx, BRAKING);
    } else if (const int direction = openDirection(); direction != 0 && freeToSteer()) {
        vx += direction * ACCELERATION * dt;
        scaleX = direction;
    }
    if (useEnterPipeVxMax)
        vxMax = ENTER_PIPE_VX_MAX;
}

void Zintar::pressLftBtn()
{
    Character::pressLftBtn();
    takeFirstStep();
}

void Zintar::pressRhtBtn()
{
    Character::pressRhtBtn();
    takeFirstStep();
}

void Zintar::takeFirstStep()
{
    // It can also be at rest on a vine, or lying in a dead end that is too low for this pose.
    if (!onGround || vx != 0 || STEP_TMR.running() || shoot() || sliding() || cState == ST_VINE)
        return;
    // While this runs, standOrWalk keeps showing "walk-0", so even a short tap gives 100 ms of a
    // visible step.
    STEP_TMR.start();
    setStopFrame("walk-0");
}

void Zintar::pressJmpBtn()
{
    if (cState == ST_VINE)
        return;
    // Down and jump together start a slide. During a slide, jump works only if no ceiling is in
    // the way.
    if (onGround && dwnBtn && !sliding())
        slide();
    else if (onGround && !(sliding() && ceilingAboveSlide))
        jump();
    Character::pressJmpBtn();
}

void Zintar::landOnGround()
{
    playSound(SoundNames::SFX_ZINTAR_LAND);
}

void Zintar::animate(AnimClock clock)
{
    Character::animate(clock);
    // The head moves on only with the clock that drives his body, so the two stay together.
    if (clock == mainAnimTmr)
        head.animate();
}

void Zintar::checkFrame()
{
    if (cState == ST_FLAG_SLIDE || cState == ST_VINE) {
        loop("climbStart", "climbEnd");
    } else if (cState == ST_WALK || cState == ST_PIPE) {
        const std::string pose = currentPose();
        const bool inOtherCycle = before(pose, "-") != walkCycle();
        // Shooting may have begun or ended since this pose was set. From "walk-4" a shot leads to
        // "walkShoot-1", as the old cycle was about to wrap; from an earlier step it leads to the
        // matching one in the new cycle.
        if (pastFrame("walk-4") || pastFrame("walkShoot-4") || (inOtherCycle && pose.ends_with("-4")))
            setPlayFrame(concat(walkCycle(), "-1"));
        else if (inOtherCycle)
            setPlayFrame(getParFrame(walkCycle()));
    }
}

std::string Zintar::getParFrame(std::string_view pose) const
{
    const std::string step = Character::getParFrame(pose);
    // Step 0 is only the held first step and not part of a cycle, so "walk-0" leads to
    // "walkShoot-1".
    return step.ends_with("-0") ? concat(pose, "-1") : step;
}

}
