/*
 * Down curls Orvane into a ball, and up, jump or the axe uncurls it if there is room overhead.
 * Both changes go through hopOffGround, which lifts a grounded body a little, so the next state
 * check takes the airborne path. In the ball, attack lays bombs, whose blast comes back through
 * hitProj as an upward push.
 */
#include "characters/Orvane.h"
#include "ground/Ground.h"
#include "level/Level.h"
#include "managers/SoundManager.h"
#include "projectiles/OrvaneBomb.h"

namespace drov {
namespace {

constexpr double BALL_DISPLACE = 10;    // px
constexpr double BALL_CHECK_DIST = 60;  // px between centres
constexpr double BALL_TOP_OFS = 30;     // px of room needed above the ball
constexpr double BALL_BOT_OFS = 10;     // px at its bottom in which ground is floor
constexpr double BOMB_BOOST = 230;      // px/s
constexpr int MAX_BOMBS_ON_SCREEN = 3;

}

void Orvane::pressDwnBtn()
{
    Character::pressDwnBtn();
    // The base call comes first because it may itself lead into a pipe or onto a vine, and then
    // there must be no curling up.
    if (cState == ST_PIPE || cState == ST_VINE || cState == ST_BALL)
        return;
    setPlayFrame("ballStart");
    setState(ST_BALL);
    flip = false;
    hopOffGround();
    playSound(SoundNames::SFX_ORVANE_MORPH_BALL);
}

void Orvane::pressUpBtn()
{
    Character::pressUpBtn();
    if (cState == ST_BALL)
        exitMorphBall("upStand", ST_STAND);
}

void Orvane::exitMorphBall(std::string_view pose, State state)
{
    // Without room nothing changes, and Orvane remains a ball.
    if (!hasHeadroom())
        return;
    setStopFrame(pose);
    setState(state);
    hopOffGround();
}

bool Orvane::hasHeadroom() const
{
    // With the ball's top at 200 and its bottom at 230, ground blocks if it reaches down to 170 or
    // lower and starts above 220. A floor at 230 therefore doesn't count, nor does a wall that
    // merely touches the side.
    return std::ranges::none_of(level->groundOnScreen, [this](const Ground* ground) {
        const bool near = std::hypot(ground->hMidX - hMidX, ground->hMidY - hMidY) <= BALL_CHECK_DIST;
        const bool overhead = hTop - BALL_TOP_OFS <= ground->hBot && hBot - BALL_BOT_OFS > ground->hTop;
        return ground->visible && near && overhead && hLft < ground->hRht && hRht > ground->hLft;
    });
}

void Orvane::hopOffGround()
{
    if (!std::exchange(onGround, false))
        return;
    // Both positions move together, so the lift doesn't show up as a movement between them.
    ny -= BALL_DISPLACE;
    y -= BALL_DISPLACE;
}

void Orvane::layBomb()
{
    if (BOMB_DCT.length() < MAX_BOMBS_ON_SCREEN)
        BOMB_DCT.addItem(level->spawn<OrvaneBomb>(*this));
}

void Orvane::hitProj(Projectile& projectile)
{
    // Each bomb pushes once. While Orvane is rising the bomb isn't marked, so it can still push
    // when the rise is over.
    if (auto* bomb = projectile.as<OrvaneBomb>(); bomb && !bomb->hitOrvane && vy >= 0) {
        bomb->hitOrvane = true;
        onGround = false;
        vy = -BOMB_BOOST;
        updateLoc();
        setHitPoints();
    }
    Character::hitProj(projectile);
}

void Orvane::groundAbove(Ground& ground)
{
    Character::groundAbove(ground);
    // This follows the base call, to take back a ceiling sound stored there.
    if (cState == ST_BALL)
        sndMngr().removeStoredSound(SoundNames::SFX_GAME_HIT_CEILING);
}

}
