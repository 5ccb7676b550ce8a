/*
 * Plays a rifleman drawn from separate parts: torso and legs for standing, walking and falling,
 * and a crouch part. checkState picks the pose from ground contact and buttons, animate advances
 * the parts, and placeTorso sets the torso's height from recoil and stride. The power state
 * selects the gun, its bullet limit and its volley, so changes of power also release the trigger.
 * Overrides often call the Character method and then put the parts right, and in some the order
 * matters.
 */
#include "characters/Dusko.h"

#include "graphics/DuskoLegs.h"
#include "graphics/DuskoTorso.h"
#include "level/Level.h"
#include "managers/EventManager.h"
#include "projectiles/DuskoBullet.h"

#include <utility>

namespace drov {
namespace {

constexpr double WALK_SPEED = 150;            // px/s
constexpr double JUMP_SPEED = 550;            // px/s
constexpr double GRAVITY = 1000;              // px/s²
constexpr double WATER_GRAVITY = 500;         // px/s²
constexpr double MAX_FALL_SPEED = 600;        // px/s
constexpr double SPRING_SPEED = 400;          // px/s
constexpr double BOOSTED_SPRING_SPEED = 800;  // px/s

constexpr int MAX_NORMAL_BULLETS = 4;
constexpr int MAX_MACHINE_GUN_BULLETS = 6;
constexpr int MAX_SPREAD_BULLETS = 10;
constexpr int MAX_M_SHOTS_BEFORE_DELAY = 6;
// Indexed by pState - 1, so the order must follow the power states.
constexpr std::array MAX_BULLETS{MAX_NORMAL_BULLETS, MAX_MACHINE_GUN_BULLETS, MAX_SPREAD_BULLETS};

/// A volley that has no room for all five keeps its middle.
constexpr std::array SPREAD_ORDER{0, 1, -1, -2, 2};

constexpr double RECOIL_FOR = 60;           // ms
constexpr double SHOULDERED_FOR = 250;      // ms
constexpr double AUTO_FIRE_INTERVAL = 110;  // ms
constexpr double BURST_PAUSE = 50;          // ms
constexpr double TORSO_Y_DIF = 2;           // px
constexpr double TORSO_Y_DIF_MOVING = 1;    // px more
constexpr double CROUCH_DWN_Y = 2;          // px

constexpr double DIE_BOOST = 300;            // px/s
constexpr double DIE_TMR_DEL_NORMAL = 1500;  // ms after he lands or drops out of sight
constexpr double DIE_TMR_DEL_PIT = 2500;     // ms

constexpr Argb GILLS = 0xFFF83800;
constexpr Argb SKIN = 0xFFFFCEC6;

}

Dusko::Dusko()
    : Character(Cast::DUSKO), torso(replaceChild("torso", create<DuskoTorso>(*this))),
      legs(replaceChild("legs", create<DuskoLegs>(*this))), crouch(child("crouch")),
      TD_TMR(*this, RECOIL_FOR, [this] { endRecoil(); }), SHOOT_TMR(*this, SHOULDERED_FOR),
      mGunTmr(*this, AUTO_FIRE_INTERVAL, [this] { autoFire(); }),
      M_GUN_MAX_DEL_TMR(*this, BURST_PAUSE, [this] { numMchShotsCtr = 0; })
{
    mainAnimTmr = ANIM_VERY_SLOW_TMR;
}

// Gravity and speeds are set before the base call, and the parts are posed after it.
void Dusko::setStats()
{
    keyColors = {{{0xFF19398B, GILLS, SKIN}, {0xFF0058F8, GILLS, SKIN}, {0xFFFF0000, GILLS, SKIN}}};
    jumpPwr = JUMP_SPEED;
    gravity = defGravity = GRAVITY;
    defGravityWater = WATER_GRAVITY;
    defSpringPwr = SPRING_SPEED;
    boostSpringPwr = BOOSTED_SPRING_SPEED;
    vxMax = WALK_SPEED;
    vyMaxPsv = MAX_FALL_SPEED;
    Character::setStats();
    showParts("normal", "stand");
}

// Moving

void Dusko::movePlayer()
{
    // In the air he keeps his speed until he is steered.
    if (onGround || lftBtn || rhtBtn)
        steerAt(WALK_SPEED);
}

void Dusko::pressJmpBtn()
{
    if (cState == ST_VINE)
        return;
    // In the air the press starts no new jump here but still reaches the base method.
    if (onGround) {
        onGround = false;
        vy = -jumpPwr;
        somersault();
        // Even out of a crouch, his head bumps what is above it.
        lState = ST_STAND;
    }
    Character::pressJmpBtn();
}

void Dusko::somersault()
{
    setPlayFrame("jumpStart");
    setState(ST_JUMP);
    jumped = true;
}

void Dusko::landOnGround()
{
    playSound(SoundNames::SFX_DUSKO_LAND);
    // Only the first landing counts: a body that rocks on a spring lands again and again.
    if (cState == ST_DIE && !std::exchange(landedDead, true))
        eventMngr().startDieTmr(DIE_TMR_DEL_NORMAL);
}

// Poses

void Dusko::checkState()
{
    // Also clears the offsets when the timer was stopped early, as on going into a crouch.
    if (!TD_TMR.running())
        endRecoil();

    if (cState == ST_VINE) {
        mainAnimTmr = VINE_ANIM_TMR;
        climbVine();
    } else if (onGround) {
        mainAnimTmr = ANIM_VERY_SLOW_TMR;
        jumped = false;
        chooseGroundPose();
    } else {
        mainAnimTmr = ANIM_MODERATE_TMR;
        chooseAirPose();
    }
}

void Dusko::chooseGroundPose()
{
    if (lftBtn || rhtBtn) {
        if (cState != ST_WALK)
            startWalking();
        aimWhileWalking();
    } else if (dwnBtn && !upBtn) {
        // Ends a recoil begun in another pose; once he is crouching, the timer runs on so the
        // crouch part can recoil.
        if (cState != ST_CROUCH)
            TD_TMR.stop();
        showPose(ST_CROUCH, "crouch");
    } else {
        setState(ST_STAND);
        showParts(upBtn ? "up" : "normal", "stand");
    }
}

void Dusko::chooseAirPose()
{
    // jumped tells a leap from walking off an edge: the first somersaults, the second falls with
    // the torso still upright.
    if (!jumped) {
        setState(ST_JUMP);
        showParts("fall", "fall");
    } else if (cState != ST_JUMP) {
        somersault();
    }
}

void Dusko::showParts(std::string_view torsoPose, std::string_view legsPose)
{
    setStopFrame("main");
    torso.setStopFrame(torsoPose);
    legs.setStopFrame(legsPose);
}

void Dusko::startWalking()
{
    showPose(ST_WALK, "main");
    torso.setPlayFrame("walk-1");
    legs.setPlayFrame("walk-1");
}

void Dusko::aimWhileWalking()
{
    // Up is tested first and wins over down. Aiming straight, the torso holds the rifle level
    // while SHOOT_TMR runs, 250 ms from the last shot, then swings with the legs again.
    if (upBtn)
        torso.setStopFrame("diagUp");
    else if (dwnBtn)
        torso.setStopFrame("diagDwn");
    else if (SHOOT_TMR.running())
        torso.setStopFrame("normal");
    else if (torso.stopAnim)
        torso.setPlayFrame(legs.pose());  // falls in with the stride
}

void Dusko::setStopFrame(std::string_view pose)
{
    // Once lockFrame is set by his death, pose changes through here are ignored.
    if (!lockFrame)
        Character::setStopFrame(pose);
}

void Dusko::setPlayFrame(std::string_view pose)
{
    if (!lockFrame)
        Character::setPlayFrame(pose);
}

void Dusko::moveToFrame(std::string_view pose)
{
    Character::moveToFrame(pose);

    // Every change of power state comes this way, each flicker included.
    legs.matchPowerState();
    crouch.gotoAndStop(pState);
}

void Dusko::animate(AnimClock clock)
{
    Character::animate(clock);
    // The parts hold still while he grows or is hurt, even though the base has already animated.
    if (clock != mainAnimTmr || stopUpdate || cState == ST_POWERING_UP || cState == ST_TAKE_DAMAGE)
        return;
    torso.animate();
    legs.animate();
    // Comes after the legs have advanced, because dips depends on their frame.
    placeTorso();
}

void Dusko::checkFrame()
{
    if (cState == ST_JUMP) {
        loop("jumpStart", "jumpEnd");
    } else if (cState == ST_VINE) {
        loop("climbStart", "climbEnd");
    } else if (cState == ST_DIE && pastFrame("dieEnd")) {
        // Uses gotoAndStop directly, since setStopFrame is blocked by lockFrame during death.
        gotoAndStop(convLab("dieEnd"));
        stopAnim = true;
    }
}

void Dusko::drawObj()
{
    Character::drawObj();
    placeTorso();
}

void Dusko::placeTorso()
{
    // Takes the larger offset, not the sum: a recoil of 3 in a dipping stride gives 3, and the dip
    // alone gives 2.
    torso.y = std::max(torsoRecoil, legs.dips() ? TORSO_Y_DIF : 0);
}

// The rifle

void Dusko::pressAtkBtn()
{
    if (cState == ST_VINE)
        return;
    Character::pressAtkBtn();

    // Room is what the limit leaves: with 7 of 10 bullets out it is 3, so a volley of 5 shrinks to
    // the first three entries of SPREAD_ORDER: 0, 1, -1. With no room, the press fires nothing.
    const int room = MAX_BULLETS[pState - 1] - level->PLAYER_PROJ_DCT.length();
    const int volley = pState == DuskoBullet::SPREAD_GUN ? int{SPREAD_ORDER.size()} : 1;
    if (room > 0)
        fire(std::min(volley, room));
    // Started even when there was no room, so holding the trigger fires as soon as a bullet is
    // gone.
    if (pState == DuskoBullet::MACHINE_GUN)
        mGunTmr.start();
}

void Dusko::relAtkBtn()
{
    Character::relAtkBtn();
    mGunTmr.stop();
    // A release during the burst pause keeps the count, so pulling the trigger again does not cut
    // the pause short for automatic fire.
    if (!M_GUN_MAX_DEL_TMR.running())
        numMchShotsCtr = 0;
}

void Dusko::autoFire()
{
    // Restarts itself, so the gun keeps firing until relAtkBtn stops the timer.
    mGunTmr.start();
    if (level->PLAYER_PROJ_DCT.length() >= MAX_MACHINE_GUN_BULLETS) {
        numMchShotsCtr = 0;
    } else if (numMchShotsCtr < MAX_M_SHOTS_BEFORE_DELAY) {
        // With room throughout, ticks at 110 to 660 ms fire six shots. The tick at 770 starts the
        // 50 ms pause, which clears the count, and the one at 880 fires again, so one beat is
        // skipped.
        fire(1);
        ++numMchShotsCtr;
    } else if (!M_GUN_MAX_DEL_TMR.running()) {
        M_GUN_MAX_DEL_TMR.start();
    }
}

void Dusko::fire(int bullets)
{
    // Recoil comes before SHOOT_TMR starts because it asks whether that timer is already running
    // from an earlier shot.
    if (onGround)
        recoil();
    SHOOT_TMR.start();

    using enum DuskoBullet::Stance;
    const auto stance = onGround ? OnFoot : jumped ? Somersault : Falling;
    // bullets must not exceed the five entries of SPREAD_ORDER; a single shot takes the first, 0.
    for (int i = 0; i < bullets; ++i)
        level->spawn<DuskoBullet>(stance, SPREAD_ORDER[i]);
}

void Dusko::recoil()
{
    TD_TMR.start();
    // Crouching shows its own part, so that is pushed down by 2 px and the torso is left alone.
    if (cState == ST_CROUCH) {
        crouch.y = CROUCH_DWN_Y;
        return;
    }

    const bool aimsAslant = upBtn || dwnBtn;
    if (!aimsAslant)
        torso.setStopFrame("normal");
    torsoRecoil = TORSO_Y_DIF;
    // On the move the torso sinks 3 px instead of 2, but a level shot does so only if it follows
    // another within 250 ms.
    if ((lftBtn || rhtBtn) && (aimsAslant || SHOOT_TMR.running()))
        torsoRecoil += TORSO_Y_DIF_MOVING;
    placeTorso();
}

void Dusko::endRecoil()
{
    torsoRecoil = 0;
    crouch.y = 0;
    placeTorso();
}

// A change of power state is a change of gun, so the trigger has to be pulled afresh.

void Dusko::powerUpEnd()
{
    Character::powerUpEnd();
    relAtkBtn();
}

void Dusko::takeDamageEnd()
{
    Character::takeDamageEnd();
    // Replaces the state the base has just restored, so the next checkState poses the parts
    // afresh; a leftover ST_WALK would skip startWalking.
    setState(ST_NEUTRAL);
    relAtkBtn();
}

// Pipes and the flag pole

void Dusko::enterPipeVert()
{
    Character::enterPipeVert();
    // The base has set the whole figure to "stand"; this puts back the main frame with its two
    // parts.
    showParts("normal", "stand");
}

void Dusko::exitPipeVert(PipeTransporter& arrival)
{
    Character::exitPipeVert(arrival);
    showParts("normal", "stand");
}

void Dusko::enterPipeHorz()
{
    // Comes before the base call, which would otherwise play its own walk frame over the parts.
    if (cState != ST_WALK)
        startWalking();
    Character::enterPipeHorz();
}

void Dusko::slideDownFlagPole()
{
    Character::slideDownFlagPole();
    setStopFrame("slide");
}

void Dusko::stopFlagPoleSlide()
{
    Character::stopFlagPoleSlide();
    // The slide may end above the ground, in which case he leaps off and flagDelayTmrLsr leaves
    // the walk to checkState.
    if (onGround)
        setState(ST_STAND);
    else
        somersault();
}

void Dusko::flagDelayTmrLsr()
{
    Character::flagDelayTmrLsr();
    if (onGround)
        startWalking();
}

// Death

void Dusko::initiateNormalDeath()
{
    knockBack(DIE_BOOST);
    setPlayFrame("dieStart");
    // Set after the dying frame has been chosen, as setPlayFrame would refuse it once locked.
    lockFrame = true;
    playSound(SoundNames::SFX_DUSKO_DIE);
}

void Dusko::initiatePitDeath()
{
    // A pit releases no keys, and the machine gun must not rattle on after the fall.
    relAtkBtn();

    // If he has not fallen in, he was dead already and has been thrown over an edge.
    if (fellInPit)
        playSound(SoundNames::SFX_DUSKO_DIE);
    // fellInPit is read before the base call, which sets it to true in both cases.
    dieTmrDel = fellInPit ? DIE_TMR_DEL_PIT : DIE_TMR_DEL_NORMAL;
    Character::initiatePitDeath();
}

}
