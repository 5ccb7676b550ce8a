/*
 * Moves the sword fighter Tavrin, picks his poses and runs his stabs, air thrusts, boomerang and
 * death. checkState chooses a pose from the ground and the keys, then derives checkAtkRect from
 * the pose that shows, so pose and hit test go together. ATK_DCT makes landAttack skip targets
 * already in it; whatever ends a stab or begins a new thrust clears it. During ST_ATTACK
 * checkState leaves the pose alone, and checkAttackFrame ends the attack once its closing frames
 * are past. Whatever catches him in mid-attack calls lowerSword first.
 */
#include "characters/Tavrin.h"

#include "data/DamageValue.h"
#include "enemies/Enemy.h"
#include "level/Level.h"
#include "managers/EventManager.h"
#include "projectiles/TavrinBoomerang.h"
#include "projectiles/TavrinSwordProjectile.h"

namespace drov {
namespace {

constexpr double ACCELERATION = 600;           // px/s²
constexpr double GROUND_FRICTION = 0.0000001;  // share of the speed left after a second
constexpr double MAX_SPEED = 175;              // px/s
constexpr double MIN_SPEED = 5;                // px/s
constexpr double JUMP_SPEED = 530;             // px/s
constexpr double HOP_FRICTION = 0.0001;        // share of the rise left after a second
constexpr double GRAVITY = 1000;               // px/s²
constexpr double WATER_GRAVITY = 500;          // px/s²
constexpr double MAX_FALL_SPEED = 600;         // px/s
constexpr double SPRING_SPEED = 400;           // px/s
constexpr double BOOSTED_SPRING_SPEED = 800;   // px/s

constexpr double ATK_DUR = 150;          // ms
constexpr double D_THRUST_RESET = 300;   // ms
constexpr double D_THRUST_BOUNCE = 300;  // px/s
// Indexed by pState - 1, so there must be one entry for each power state.
constexpr std::array SWORD_DAMAGE{DamageValue::TAVRIN_SWORD_1, DamageValue::TAVRIN_SWORD_2,
                                  DamageValue::TAVRIN_SWORD_3};

// His death, as the step of the 75 ms clock at which each phase ends.
constexpr std::array FLASH_POSES{"dieFlash-1", "dieFlash-2"};
constexpr std::array SPIN_POSES{"dieDwn", "dieRht", "dieUp", "dieLft"};
constexpr int NUM_SPINS = 4;
// With four turns of four poses the phases end at steps 9, 13, 29 and 38.
constexpr int FLASH_END = 9;
constexpr int WAIT_END = FLASH_END + 4;
constexpr int SPIN_END = WAIT_END + NUM_SPINS * SPIN_POSES.size();
constexpr int GRAY_END = SPIN_END + 9;
constexpr double DIE_TMR_DEL_NORMAL = 650;  // ms after he has vanished
constexpr double DIE_TMR_DEL_PIT = 3200;    // ms

constexpr Argb LEATHER = 0xFF974E00;
constexpr Argb TOES = 0xFFFFA044;

}

Tavrin::Tavrin()
    : Character(Cast::TAVRIN), atkTmr(*this, ATK_DUR, [this] { withdrawStab(); }),
      D_THRUST_RESET_TMR(*this, D_THRUST_RESET, [this] {
          // By now he may be stabbing or thrusting up instead, and clearing then would let that
          // attack hit the same target twice.
          if (thrust == Thrust::Down)
              ATK_DCT.clear();
      })
{
}

void Tavrin::setStats()
{
    // One triple for each power state; they differ only in their first colour.
    keyColors = {{{0xFF8AD901, LEATHER, TOES}, {0xFFB8B8F8, LEATHER, TOES}, {0xFFDC4316, LEATHER, TOES}}};
    jumpPwr = JUMP_SPEED;
    gravity = defGravity = GRAVITY;
    defGravityWater = WATER_GRAVITY;
    defSpringPwr = SPRING_SPEED;
    boostSpringPwr = BOOSTED_SPRING_SPEED;
    vxMax = MAX_SPEED;
    vxMin = MIN_SPEED;
    vyMaxPsv = MAX_FALL_SPEED;
    Character::setStats();
}

// Moving

void Tavrin::movePlayer()
{
    const bool attacking = cState == ST_ATTACK;
    // An attack ignores the direction keys: on the ground he is braked even with one held, while
    // in the air he keeps his speed.
    if (const int direction = openDirection(); direction != 0 && !attacking) {
        if (!freeToSteer())
            return;
        vx += direction * ACCELERATION * dt;
        scaleX = direction;
    }
    if (onGround && (attacking || heldDirection() == 0))
        vx = slowed(vx, GROUND_FRICTION);
}

void Tavrin::pressJmpBtn()
{
    if (cState == ST_VINE)
        return;
    if (onGround && cState != ST_ATTACK)
        jump();
    Character::pressJmpBtn();
}

// Poses

void Tavrin::checkState()
{
    if (cState == ST_VINE) {
        climbVine();
        return;
    }

    if (onGround) {
        jumped = false;
        // Landing ends a thrust, and its targets must be open to the next stab.
        if (std::exchange(thrust, Thrust::None) != Thrust::None)
            ATK_DCT.clear();
    }
    if (cState != ST_ATTACK) {
        mainAnimTmr = ANIM_SLOW_TMR;
        if (onGround)
            chooseGroundPose();
        else
            chooseAirPose();
    }
    // Has to come after the pose is chosen, since it is read from what shows now. For a stab that
    // is from pressAtkBtn until withdrawStab changes the frame.
    checkAtkRect = shows("attackStart") || shows("upThrustEnd") || shows("dwnThrustEnd");
}

void Tavrin::chooseGroundPose()
{
    if (vx == 0 && !lftBtn && !rhtBtn) {
        standOrFall();
        return;
    }
    if (cState != ST_WALK)
        setPlayFrame("walkStart");
    setState(ST_WALK);
}

void Tavrin::chooseAirPose()
{
    setState(ST_JUMP);
    dampRise(HOP_FRICTION);
    // With both keys held, up wins.
    if (upBtn) {
        holdThrust(Thrust::Up, "upThrustStart", "upThrustEnd");
    } else if (dwnBtn) {
        holdThrust(Thrust::Down, "dwnThrustStart", "dwnThrustEnd");
    } else {
        thrust = Thrust::None;
        setStopFrame("jump");
    }
}

void Tavrin::holdThrust(Thrust direction, std::string_view windUp, std::string_view strike)
{
    // Takes two checks to strike. The first shows the wind-up and leaves thrust at None; the next
    // finds the wind-up showing, moves on to the strike and sets thrust. Any other pose in
    // between, such as "jump", starts it over.
    const bool woundUp = shows(windUp) || shows(strike);
    thrust = woundUp ? direction : Thrust::None;
    setStopFrame(woundUp ? strike : windUp);
}

void Tavrin::checkFrame()
{
    if (cState == ST_WALK || cState == ST_PIPE)
        loop("walkStart", "walkEnd");
    else if (cState == ST_VINE || cState == ST_FLAG_SLIDE)
        loop("climbStart", "climbEnd");
    else if (cState == ST_ATTACK)
        checkAttackFrame();
    else if (cState == ST_DIE)
        stepDeath();
}

void Tavrin::checkAttackFrame()
{
    // Leaving the ground during the end of a stab swaps in the airborne ending instead of cutting
    // the attack short. A throw has no such ending, so in the air it is over as soon as
    // "throwEndGround" shows.
    if (shows("attackEndGround") && !onGround)
        setPlayFrame("attackEndJump");
    else if (pastFrame("attackEndGround") || pastFrame("attackEndJump") || pastFrame("throwEndGround")
             || (shows("throwEndGround") && !onGround))
        standOrFall();
}

// The sword

void Tavrin::pressAtkBtn()
{
    // In the air a held up or down key already means a thrust, so a stab is refused.
    if (cState == ST_VINE || cState == ST_ATTACK || (!onGround && (upBtn || dwnBtn)))
        return;
    Character::pressAtkBtn();
    // The blade stays out on this still frame until atkTmr runs out after 150 ms; withdrawStab
    // then plays the rest.
    setStopFrame("attackStart");
    atkTmr.start();
    setState(ST_ATTACK);
    playSound(SoundNames::SFX_TAVRIN_STAB);
    mainAnimTmr = ANIM_FAST_TMR;
}

void Tavrin::withdrawStab()
{
    ATK_DCT.clear();
    setPlayFrame("attack-2");
    // A new beam has to wait until both the last one and its explosion have left the level.
    if (pState == MAX_PS && !lastBeamLingers())
        level->spawn<TavrinSwordProjectile>();
}

bool Tavrin::lastBeamLingers() const
{
    for (const AnimatedObject& object : level->AO_DCT) {
        if (object.is<TavrinSwordProjectile>() || object.is<TavrinSwordProjectileExplosion>())
            return true;
    }
    return false;
}

void Tavrin::landAttack(IAttackable& target)
{
    // The sword may overlap a target for many frames, but one stab or thrust hits it once.
    if (ATK_DCT.contains(target.object()))
        return;
    strike(target, SWORD_DAMAGE[pState - 1], SoundNames::SFX_TAVRIN_HIT_ENEMY);
    if (thrust == Thrust::Down)
        bounceOff(target.object());
    else if (thrust == Thrust::Up)
        vy = std::max(vy, 0.0);
}

void Tavrin::bounceOff(LevObj& target)
{
    if (auto* enemy = target.as<Enemy>()) {
        bounce(*enemy);
        // Only enemies get the timed reset. Other targets stay in ATK_DCT until down is released,
        // he lands or he bumps into something above.
        D_THRUST_RESET_TMR.start();
    } else {
        vy = -D_THRUST_BOUNCE;
    }
}

// Each of these begins a new thrust, which may hit what the last one did.

void Tavrin::relUpBtn()
{
    Character::relUpBtn();
    ATK_DCT.clear();
}

void Tavrin::relDwnBtn()
{
    Character::relDwnBtn();
    ATK_DCT.clear();
}

void Tavrin::groundAbove(Ground& ground)
{
    Character::groundAbove(ground);
    // A low ceiling can throw him straight back onto the same target, which must then be open to
    // another hit.
    if (thrust == Thrust::Down)
        ATK_DCT.clear();
}

// The boomerang

void Tavrin::pressSpcBtn()
{
    if (cState == ST_VINE || cState == ST_ATTACK)
        return;
    Character::pressSpcBtn();
    // One boomerang at a time; the weak reference is empty again once the last one is gone.
    if (boomerang)
        return;

    boomerang = &level->spawn<TavrinBoomerang>();
    setState(ST_ATTACK);
    setPlayFrame("throwStart");
    // checkState does not touch the clock during ST_ATTACK, so this one lasts for the whole throw.
    mainAnimTmr = onGround ? ANIM_MIN_FAST_TMR : ANIM_SLOW_TMR;
    noAnimThisCycle = true;
}

// Vines, pipes and the flag pole, which may all catch him in the middle of an attack

void Tavrin::lowerSword()
{
    // Left running, the timer would call withdrawStab later, putting a stabbing frame over the
    // climbing or walking one and perhaps sending a beam.
    atkTmr.stop();
    ATK_DCT.clear();
    thrust = Thrust::None;
    checkAtkRect = false;
    mainAnimTmr = ANIM_SLOW_TMR;
}

void Tavrin::getOnVine(Vine& grabbed)
{
    lowerSword();
    Character::getOnVine(grabbed);
}

void Tavrin::enterPipeVert()
{
    lowerSword();
    Character::enterPipeVert();
}

void Tavrin::enterPipeHorz()
{
    lowerSword();
    Character::enterPipeHorz();
}

void Tavrin::slideDownFlagPole()
{
    lowerSword();
    Character::slideDownFlagPole();
    setPlayFrame("climbStart");
}

void Tavrin::stopFlagPoleSlide()
{
    Character::stopFlagPoleSlide();
    standOrFall();
}

// Death

void Tavrin::initiateNormalDeath()
{
    stopUpdate = stopHit = true;
    checkFrameDuringStopAnim = true;
    setStopFrame(FLASH_POSES[0]);
    mainAnimTmr = ANIM_MODERATE_TMR;
    // The spin has its own left and right poses, which a mirrored clip would swap.
    scaleX = 1;
}

void Tavrin::stepDeath()
{
    ++deathStep;
    if (deathStep == WAIT_END)
        playSound(SoundNames::SFX_TAVRIN_DIE);

    if (deathStep < FLASH_END) {
        setStopFrame(FLASH_POSES[deathStep % FLASH_POSES.size()]);
    } else if (deathStep <= SPIN_END) {
        // Up to step 13 the index is held at 0, so he faces down while he waits. Step 14 shows
        // "dieRht", and step 29 gives 16 % 4 = 0, so the spin ends on "dieDwn" too.
        setStopFrame(SPIN_POSES[std::max(deathStep - WAIT_END, 0) % SPIN_POSES.size()]);
    } else if (deathStep < GRAY_END) {
        setStopFrame("dieGray");
    } else if (deathStep == GRAY_END) {
        setPlayFrame("dieCross-1");
    } else if (pastFrame("dieCross-2")) {
        visible = false;
        mainAnimTmr = NO_ANIM_TMR;
        eventMngr().startDieTmr(DIE_TMR_DEL_NORMAL);
    }
}

void Tavrin::initiatePitDeath()
{
    lowerSword();
    dieTmrDel = DIE_TMR_DEL_PIT;
    Character::initiatePitDeath();
    playSound(SoundNames::SFX_TAVRIN_DIE);
}

}
