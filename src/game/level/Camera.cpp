/*
 * Scrolls the level so that the player stays between leftScrollPos and rightScrollPos on the
 * screen. In each tick one of three modes sets these bounds: holding at the middle, panning to the
 * boss, or closing on the player. Then the limit is measured, and the level shifts by as much as
 * the player exceeds a bound.
 */
#include "level/Camera.h"

#include "characters/Character.h"
#include "graphics/Scenery.h"
#include "graphics/ScorePop.h"
#include "level/Level.h"
#include "managers/ScreenManager.h"

namespace drov {
namespace {

constexpr double SCROLL_SPEED_BEAT_DUNGEON = 150;      // px/s, of every pan that it makes by itself
constexpr double GRAVOK_AXE_SCREEN_SCROLL_OFFSET = 8;  // px
constexpr double BOSS_LEFT_HOLD = STAGE_WIDTH * 0.1;   // px

}

double Camera::scroll() const
{
    return 0 - level.x;
}

double Camera::playerScreenX() const
{
    return level.player->x - scroll();
}

void Camera::jumpToPlayer()
{
    // moveTo() clamps to maxScroll, so the limit has to come first.
    measureLimit();
    moveTo(level.player->x - MIDDLE);
    level.locStg.x = scroll();
}

void Camera::scrollScreen()
{
    // The view stays put while the player is below the stage.
    if (level.player->y > STAGE_HEIGHT)
        return;

    const double before = scroll();
    if (keepPlayerOnRight)
        closeOnPlayer();
    else if (level.gravok && level.gravok->onScreen)
        panToBoss();
    else
        holdAtMiddle();

    // Measured in each tick, since the right end changes from the axe to the map's edge once the
    // level has no axe.
    measureLimit();
    if (playerScreenX() > rightScrollPos)
        moveTo(level.player->x - rightScrollPos);
    else if (playerScreenX() < leftScrollPos)
        moveTo(level.player->x - leftScrollPos);

    // Rising points keep their place on the stage.
    for (ScorePop& text : level.scorePopVec) {
        text.x += scroll() - before;
        text.nx += scroll() - before;
    }
}

void Camera::holdAtMiddle()
{
    if (!playerUncentered) {
        leftScrollPos = MIDDLE;
        rightScrollPos = rightScrollPosOvRd.value_or(MIDDLE);
    } else if (playerScreenX() < MIDDLE) {
        // After the pan to the boss, the left bound pushes the player back towards the middle, by
        // 3 px in a step of 0.02 s.
        leftScrollPos += SCROLL_SPEED_BEAT_DUNGEON * level.dt;
    } else {
        leftScrollPos = rightScrollPos = MIDDLE;
        playerUncentered = false;
    }
}

void Camera::panToBoss()
{
    leftScrollPos = BOSS_LEFT_HOLD;
    rightScrollPos = STAGE_WIDTH - GRAVOK_AXE_SCREEN_SCROLL_OFFSET;
    if (playerScreenX() > BOSS_LEFT_HOLD)
        moveTo(scroll() + SCROLL_SPEED_BEAT_DUNGEON * level.dt);
    playerUncentered = true;
}

void Camera::closeOnPlayer()
{
    const Character& player = *level.player;
    leftScrollPos = MIDDLE;
    if (player.vx != 0 || !player.onGround) {
        rightScrollPos = STAGE_WIDTH - player.hWidth / 2 - GRAVOK_AXE_SCREEN_SCROLL_OFFSET;
        return;
    }

    // While the player stands still, the right bound closes in and pulls the view along; past the
    // middle, the text appears and the tick is stopped.
    rightScrollPos -= SCROLL_SPEED_BEAT_DUNGEON * level.dt;
    if (rightScrollPos >= leftScrollPos)
        return;
    rightScrollPos = MIDDLE;
    keepPlayerOnRight = false;
    scrnMngr().displayThankYouText();
    level.stopTick();
}

void Camera::measureLimit()
{
    const AnimatedObject* axe = level.gravokAxe;
    const double rightEnd =
        axe ? axe->x + axe->width() / 2 + GRAVOK_AXE_SCREEN_SCROLL_OFFSET : level.mapWidth;
    // A map narrower than the stage does not scroll.
    maxScroll = std::max(0.0, rightEnd - STAGE_WIDTH);
}

void Camera::moveTo(double newScroll)
{
    level.bg->x = std::clamp(newScroll, 0.0, maxScroll);
    level.x = -level.bg->x;
}

}
