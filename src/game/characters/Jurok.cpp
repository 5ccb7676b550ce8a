/*
 * Chooses the gecko's state, speed and pose on the ground, in the air and on walls and vines.
 * checkState picks the state from cState and onGround, movePlayer sets the matching speed, and
 * checkFrame loops the animations or passes attack frames to checkAttackFrame. A swing holds
 * ST_ATTACK against the usual choice of state. Landing, a vine, the pole and a normal death cut it
 * short through finishAttack.
 */
#include "characters/Jurok.h"

#include "ground/Ground.h"
#include "level/Level.h"
#include "managers/EventManager.h"

namespace drov {
namespace {

constexpr double WALK_SPEED = 185;     // px/s
constexpr double JUMP_PWR = 540;       // px/s
constexpr double GRAVITY = 1400;       // px/s²
constexpr double GRAVITY_WATER = 500;  // px/s²
constexpr double FALL_MAX = 700;       // px/s
constexpr double KNOCK_UP = 385;       // px/s, when it dies

constexpr double FLIP_DUR = 400;            // ms
constexpr double CANCEL_GRAPPLE_DUR = 250;  // ms
constexpr double ATTACK_FRAME_DUR = 45;     // ms
constexpr double CHARGE_DUR = 500;          // ms
constexpr double DIE_TMR_DEL = 3800;        // ms from landing, or from a pit

constexpr AnimClock WALK_ANIM_TMR = ANIM_MODERATE_TMR;

constexpr std::array<ColorTriple, Character::MAX_PS> KEY_COLORS{{
    {0xFF561D00, 0xFF8989A3, 0xFFFFC4EA},
    {0xFF561D00, 0xFF9290FF, 0xFFFFC4EA},
    {0xFF2D0F00, 0xFFAE1212, 0xFFFFC4EA},
}};

}

// Only attackTmr has a callback. The other three timers are polled with running(), so nothing
// happens at the moment they run out.
Jurok::Jurok()
    : Character(Cast::JUROK), flipTmr(*this, FLIP_DUR), CANCEL_GRAPPLE_TMR(*this, CANCEL_GRAPPLE_DUR),
      attackTmr(*this, ATTACK_FRAME_DUR, [this] { stepAttack(); }), CHARGE_TMR(*this, CHARGE_DUR)
{
    dieTmrDel = DIE_TMR_DEL;
}

void Jurok::setStats()
{
    keyColors = KEY_COLORS;
    jumpPwr = JUMP_PWR;
    gravity = defGravity = GRAVITY;
    defGravityWater = GRAVITY_WATER;
    vxMax = WALK_SPEED;
    vyMaxPsv = FALL_MAX;
    Character::setStats();
}

void Jurok::checkState()
{
    checkAtkRect = false;
    if (cState == ST_VINE) {
        climbVine();
    } else if (clinging()) {
        showClimbing();
    } else if (onGround) {
        checkStateOnGround();
    } else if (!attacking()) {
        // For 400 ms after a jump the somersault keeps its own frames, and only then does "fall"
        // replace them.
        setState(ST_JUMP);
        if (!flipTmr.running())
            setStopFrame("fall");
    }
    // Worked out last, because both the state and the pose may have changed above.
    checkAtkRect = attacking() && bladeIsOut();
}

void Jurok::checkStateOnGround()
{
    jumped = false;
    // With the last wall forgotten, groundOnSide may grip it again after the next jump, even while
    // CANCEL_GRAPPLE_TMR still runs.
    cancelGrappleGroundPos.reset();
    // The exchange lets this run at the first contact with the ground after death and not on later
    // checks.
    if (dead && !std::exchange(deathMusicStarted, true)) {
        playSound(SoundNames::MFX_JUROK_DIE);
        eventMngr().startDieTmr(dieTmrDel);
        vx = 0;
    }
    if (dead || attacking())
        return;

    if (dwnBtn) {
        showPose(ST_CROUCH, "crouch");
    } else if (vx == 0) {
        showPose(ST_STAND, "stand");
    } else {
        // The loop starts only on entering the walk; setting "walkStart" on each check would hold
        // it at its first frame.
        if (cState != ST_WALK) {
            mainAnimTmr = WALK_ANIM_TMR;
            setPlayFrame("walkStart");
        }
        setState(ST_WALK);
    }
}

void Jurok::movePlayer()
{
    // A swing stops it on the ground, but in the air it can still be steered while attacking.
    if (onGround && (dwnBtn || attacking()))
        vx = 0;
    else if (clinging())
        climb();
    else if (!dead)
        steerAt(WALK_SPEED);
}

void Jurok::pressJmpBtn()
{
    if (cState == ST_VINE)
        return;
    if (clinging() && !climbThrowing)
        jumpOffWall();
    else if (onGround)
        jump();
    Character::pressJmpBtn();
}

void Jurok::jump()
{
    onGround = false;
    vy = -jumpPwr;
    setState(ST_JUMP);
    // Also out of a crouch, so that its head meets the blocks above.
    lState = ST_STAND;
    jumped = true;
    startFlip();
    playSound(SoundNames::SFX_JUROK_JUMP);
}

void Jurok::startFlip()
{
    flipTmr.start();
    mainAnimTmr = ANIM_FAST_TMR;
    setPlayFrame("flipStart");
}

void Jurok::bounce(Enemy& stomped)
{
    if (clinging())
        return;
    Character::bounce(stomped);
    // startFlip would replace the swing's pose and clock, and stepAttack does nothing under
    // another clock.
    if (!attacking())
        startFlip();
}

void Jurok::springLaunch()
{
    Character::springLaunch();
    if (!attacking())
        startFlip();
}

void Jurok::landOnGround()
{
    forceAttachToWall = false;
    flipTmr.stop();
    // Leaving ST_ATTACK before checkState lets checkStateOnGround choose a crouch or a walk at
    // once, where it would otherwise return early.
    showPose(ST_STAND, "stand");
    playSound(SoundNames::SFX_JUROK_JUMP);
    finishAttack();
    checkState();
}

void Jurok::checkFrame()
{
    // Swings and throws come first because they play once and end, while the poses below loop.
    if (attacking() || climbThrowing)
        checkAttackFrame();
    else if (shows("walkEnd"))
        setPlayFrame("walkStart");
    else if (shows("flipEnd"))
        setPlayFrame("flipStart");
    else if (shows("climbEnd"))
        setPlayFrame("climbStart");
    else if (shows("climbPoleEnd"))
        setPlayFrame("climbPoleStart");
}

/// A vine, the pole or death takes it from the wall that it holds and from the swing that it is in.
void Jurok::dropEverything()
{
    // While climbPlat is set, checkPlatform keeps pulling it to the side of that platform.
    climbPlat = nullptr;
    checkAtkRect = false;
    flipTmr.stop();
    finishAttack();
}

void Jurok::enterPipeHorz()
{
    Character::enterPipeHorz();
    mainAnimTmr = WALK_ANIM_TMR;
}

void Jurok::getOnVine(Vine& grabbed)
{
    dropEverything();
    Character::getOnVine(grabbed);
    setStopFrame("climbPoleStart");
    mainAnimTmr = CLIMB_ANIM_TMR;
}

void Jurok::slideDownFlagPole()
{
    dropEverything();
    Character::slideDownFlagPole();
    setPlayFrame("climbPoleStart");
    mainAnimTmr = CLIMB_ANIM_TMR;
}

void Jurok::getAxe()
{
    Character::getAxe();
    // No key reaches it from now on, so it would hang there for good.
    if (clinging())
        detachFromWall();
}

void Jurok::initiateNormalDeath()
{
    dropEverything();
    knockBack(KNOCK_UP);
    setStopFrame("takeDamage");
    // Locked once the pose is set, so that the "fall" that checkState asks for in the air does not
    // replace it.
    lockFrame = true;
    playSound(SoundNames::SFX_JUROK_TAKE_DAMAGE);
}

void Jurok::initiatePitDeath()
{
    Character::initiatePitDeath();
    // The music of a normal death waits for the landing in checkStateOnGround; a pit offers none,
    // so it starts here.
    playSound(SoundNames::MFX_JUROK_DIE);
}

}
