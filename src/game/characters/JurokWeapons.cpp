/*
 * Plays sword swings and star throws as frame sequences stepped by attackTmr. A key starts one
 * through playAttack; each stepAttack then advances a frame and lets checkAttackFrame release the
 * star or, at an "End" pose, restore a resting pose and finish. Holding the attack key charges the
 * big star, and bigStar bars a second one while the first is out.
 */
#include "characters/Jurok.h"

#include "data/DamageValue.h"
#include "level/Level.h"
#include "managers/GameStateManager.h"

namespace drov {
namespace {

using Size = JurokProjectile::Size;

/// By power state.
constexpr std::array SWORD_DAMAGE{DamageValue::JUROK_SWORD_1, DamageValue::JUROK_SWORD_2,
                                  DamageValue::JUROK_SWORD_3};

// The Start poses are missing, so the blade does not cut until the second frame of a swing.
constexpr std::string_view CUTTING_POSES[]{"attack-2",     "attack-3",       "fallAttack-2",
                                           "fallAttack-3", "crouchAttack-2", "crouchAttack-3"};
constexpr std::string_view RELEASE_POSES[]{"throw-2", "crouchThrow-2", "fallThrow-2", "climbThrow-2",
                                           "climbThrowBackwards-2"};

}

void Jurok::pressAtkBtn()
{
    // Charging begins even on a wall, where no swing follows, so letting go there can still throw
    // the big star.
    if (!bigStar)
        CHARGE_TMR.start();
    if (cState == ST_VINE || clinging())
        return;
    Character::pressAtkBtn();
    if (attacking())
        return;
    startAttack("attackStart", "crouchAttackStart", "fallAttackStart");
    playSound(SoundNames::SFX_JUROK_ATTACK);
}

void Jurok::relAtkBtn()
{
    Character::relAtkBtn();
    // A key let go during a freeze arrives before the state is unlocked, when no throw can begin.
    if (!gsMngr().playing() || attacking() || cState == ST_VINE || lockState)
        return;
    // Let go after 300 ms, the 500 ms charge is still running and is merely stopped; after 600 ms
    // it has run out and the star flies.
    if (pState > DEF_PS && !CHARGE_TMR.running() && !CHARGE_TMR.waiting() && !bigStar)
        throwStar(Size::Big);
    CHARGE_TMR.stop();
}

void Jurok::pressSpcBtn()
{
    Character::pressSpcBtn();
    if (cState != ST_VINE && !attacking())
        throwStar(Size::Small);
}

void Jurok::catchBigStar()
{
    bigStar = nullptr;
    if (atkBtn)
        CHARGE_TMR.start();
}

bool Jurok::bladeIsOut() const
{
    return std::ranges::count(CUTTING_POSES, currentPose()) > 0;
}

void Jurok::landAttack(IAttackable& target)
{
    strike(target, SWORD_DAMAGE[pState - 1], SoundNames::SFX_JUROK_DAMAGE_ENEMY);
}

void Jurok::throwStar(Size size)
{
    // On a wall the state stays ST_CLIMB during a throw, so attacking() does not catch this case.
    if (climbThrowing)
        return;
    starInHand = size;
    if (!clinging()) {
        startAttack("throwStart", "crouchThrowStart", "fallThrowStart");
        return;
    }
    climbThrowing = true;
    // climb() returns early during a throw and would leave the climbing speed in force.
    vy = 0;
    playAttack(holdsAwayFromWall() ? "climbThrowBackwardsStart" : "climbThrowStart");
}

void Jurok::startAttack(std::string_view standing, std::string_view crouching, std::string_view falling)
{
    setState(ST_ATTACK);
    playAttack(!onGround ? falling : dwnBtn ? crouching : standing);
}

void Jurok::playAttack(std::string_view startPose)
{
    setPlayFrame(startPose);
    mainAnimTmr = ATTACK_ANIM_TMR;
    attackTmr.start();
}

void Jurok::stepAttack()
{
    // Another clock means that a jump or a vine, say, has taken over; returning before the restart
    // lets the timer lapse.
    if (mainAnimTmr != ATTACK_ANIM_TMR)
        return;
    // Restarted before checkFrame, so that finishAttack can stop it on the last frame.
    attackTmr.start();
    animate(ATTACK_ANIM_TMR);
    checkFrame();
}

void Jurok::checkAttackFrame()
{
    const std::string pose = currentPose();
    if (starInHand && std::ranges::count(RELEASE_POSES, pose) > 0 && gsMngr().playing()) {
        JurokProjectile& star = level->spawn<JurokProjectile>(*starInHand, *this);
        // Emptying the hand here keeps one throw from releasing two stars.
        if (std::exchange(starInHand, std::nullopt) == Size::Big)
            bigStar = &star;
    }
    if (!pose.ends_with("End"))
        return;

    if (clinging()) {
        setStopFrame("climbStop");
        mainAnimTmr = CLIMB_ANIM_TMR;
    } else if (pose.starts_with("crouch")) {
        showPose(ST_CROUCH, "crouch");
    } else if (pose.starts_with("fall")) {
        showPose(ST_JUMP, "fall");
    } else {
        showPose(onGround ? ST_STAND : ST_JUMP, "stand");
    }
    finishAttack();
}

// This leaves cState alone, so getting out of ST_ATTACK is up to the caller.
void Jurok::finishAttack()
{
    attackTmr.stop();
    ATK_DCT.clear();
    climbThrowing = false;
}

}
