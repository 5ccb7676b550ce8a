/*
 * Handles Pelko's fireballs and the change of size when he grows or is hurt. Both replace the pose
 * he shows and later put one back without the raised arm. A shot marks itself in shoot and ends in
 * shootTmrHandler. A resize goes from beginResize, which saves his pose, state and clock and
 * freezes the game, through checkResizeFrame to endResize, which puts them back, so the two must
 * stay paired.
 */
#include "characters/Pelko.h"
#include "level/Level.h"
#include "projectiles/PelkoFireBall.h"

namespace drov {
namespace {

constexpr int MAX_FIREBALLS_ON_SCREEN = 2;
constexpr int GROWN_PS = 2;
constexpr std::string_view WALK_SHOOT = "walkShoot";

/// The same pose with the throwing arm at rest.
std::string withoutThrow(const std::string& pose, bool onGround)
{
    if (pose == "shoot")
        return onGround ? "stand" : "jump";
    // Keeps the step of the walk: "walkShoot-2" becomes "walk-2".
    if (pose.starts_with(WALK_SHOOT))
        return "walk" + pose.substr(WALK_SHOOT.size());
    return pose;
}

}

void Pelko::pressAtkBtn()
{
    if (cState == ST_VINE)
        return;
    Character::pressAtkBtn();
    if (pState == MAX_PS && level->PLAYER_PROJ_DCT.length() < MAX_FIREBALLS_ON_SCREEN && !shows("crouch"))
        throwFireBall();
}

void Pelko::throwFireBall()
{
    level->spawn<PelkoFireBall>();
    SHOOT_TMR.start();
    // A second shot during the first keeps the pose already remembered, unless "shoot" no longer
    // shows.
    if (!std::exchange(shoot, true) || !shows("shoot"))
        poseBeforeShot = withoutThrow(currentPose(), onGround);
    if (onGround)
        checkState();
    else
        setStopFrame("shoot");
}

void Pelko::shootTmrHandler()
{
    // A stroke, a vine or the way down a pipe may have given him a newer pose than the one that he threw
    // from.
    const std::string pose = currentPose();
    // withoutThrow returns a pose with no raised arm unchanged, so equality means there is nothing
    // to put back.
    if (!std::exchange(shoot, false) || pose == withoutThrow(pose, onGround))
        return;
    if (cState == ST_PIPE)
        moveToFrame(withoutThrow(pose, onGround));
    else if (onGround)
        checkState();
    else if (level->waterLevel)
        setPlayFrame(poseBeforeShot);
    else
        setStopFrame(poseBeforeShot);
}

void Pelko::powerUpStart()
{
    if (grown())
        Character::powerUpStart();
    else
        beginResize(ST_POWERING_UP, ANIM_MIN_FAST_TMR, convLab("growStart"));
}

void Pelko::powerUpEnd()
{
    if (grown())
        Character::powerUpEnd();
    else
        endResize(GROWN_PS);
}

void Pelko::takeDamageStart()
{
    if (!grown()) {
        die();
        return;
    }
    playSound(SoundNames::SFX_GAME_PIPE);
    beginResize(ST_TAKE_DAMAGE, ANIM_MODERATE_TMR, "takeDamageStart");
    alpha = TD_ALPHA;
}

void Pelko::takeDamageEnd()
{
    endResize(DEF_PS);
    startInvulnerability();
}

void Pelko::beginResize(State state, AnimClock clock, std::string_view label)
{
    savePose();
    // endResize clears shoot, so a raised arm restored with the pose would have nothing left to
    // lower it.
    hitFrameLabel = withoutThrow(hitFrameLabel, onGround);
    hitState = cState;
    hitMainAnimTmr = std::exchange(mainAnimTmr, clock);
    enterLockedState(state);
    gotoAndStop(label);
    stopAnim = false;
    freezeGame();
}

void Pelko::checkResizeFrame()
{
    if (!shows("growEnd") && currentLabel() != "takeDamageEnd")
        return;
    // pState changes only in endResize, so a grown Pelko here is still on his way down to DEF_PS.
    gotoAndStop(labelOf(hitFrameLabel, grown() ? DEF_PS : GROWN_PS, true));
    stopAnim = true;
}

void Pelko::endResize(int newPState)
{
    pState = newPState;
    restorePose();
    mainAnimTmr = hitMainAnimTmr;
    shoot = false;
    // Only the vine's own state lets go of it; in any other he would hang in the air for good.
    leaveLockedState(hitState == ST_VINE ? ST_VINE : ST_NEUTRAL);
}

}
