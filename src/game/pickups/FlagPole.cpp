/*
 * Stops the character at the pole, pays for the height of the touch and lowers the flag.
 * checkPlayerLoc() reports the touch to the event manager; touchPlayer() awards the points and
 * sets dropping; updateStats() then moves flag and label until the flag is down and the slide
 * ends. rcvFlag() has to come before the drop, which moves the cloth given there.
 */
#include "pickups/FlagPole.h"

#include "characters/Character.h"
#include "data/ScoreValue.h"
#include "graphics/PointsLabel.h"
#include "graphics/Scenery.h"
#include "level/Level.h"
#include "managers/EventManager.h"
#include "managers/GameStateManager.h"

namespace drov {
namespace {

constexpr double POLE_WIDTH = 12;      // px
constexpr double POLE_HEIGHT = 297.6;  // px
constexpr double FOOT_Y = 384;
// 384 - 297.6 + 16 = 102.4, and the flag stops at 344: it falls 241.6 px, about 1.1 s at
// FLAG_DROP_SPEED.
constexpr double FLAG_HANGS_AT = FOOT_Y - POLE_HEIGHT + 16;
constexpr double FLAG_STOPS_AT = FOOT_Y - 40;

struct Band {
    double height;  // share of the pole's
    int points;
};

// Highest first, because pointsForHeight() takes the first band that the character reaches.
constexpr Band BANDS[] = {
    {0.9, ScoreValue::FLAG_POLE_HEIGHT_5},
    {0.65, ScoreValue::FLAG_POLE_HEIGHT_4},
    {0.4, ScoreValue::FLAG_POLE_HEIGHT_3},
    {0.2, ScoreValue::FLAG_POLE_HEIGHT_2},
};

}

FlagPole::FlagPole(double cellX) : Device("FlagPole")
{
    moveTo(cellX + TILE_SIZE / 2.0, FOOT_Y);
    setWidth(POLE_WIDTH);
    setHeight(POLE_HEIGHT);
}

void FlagPole::rcvFlag(Scenery& cloth)
{
    flag = &cloth;
    cloth.moveTo(x, FLAG_HANGS_AT);
}

void FlagPole::checkPlayerLoc()
{
    // y grows downwards, so this means that his feet are level with the top or below it. Higher up
    // he is held with his right edge at the pole's middle, and cannot jump over it.
    if (player->hBot >= hTop) {
        if (gsMngr().playing() && player->hRht >= hLft)
            eventMngr().touchedFlagPole();
    } else if (player->hRht >= x) {
        player->nx = x - player->hWidth / 2;
        player->vx = 0;
    }
}

int FlagPole::pointsForHeight() const
{
    // With a hit box 297.6 px high and its bottom at 384, the first band needs his middle at y
    // 116.16 or above, and the last at 324.48. Below that the lowest award is left.
    for (const Band& band : BANDS) {
        if (player->hMidY <= hBot - hHeight * band.height)
            return band.points;
    }
    return ScoreValue::FLAG_POLE_HEIGHT_1;
}

void FlagPole::touchPlayer()
{
    dropping = true;
    const int points = pointsForHeight();
    eventMngr().addPoints(points);

    // They rise from the foot of the pole, just right of it.
    const auto label = level->add<PointsLabel>(points);
    labelCentre = {label->lineWidth / 2, label->lineHeight / 2};
    label->moveTo(hRht + labelCentre.x, FLAG_STOPS_AT + labelCentre.y);
    scoreTxt = label;
}

void FlagPole::updateStats()
{
    Device::updateStats();
    if (!dropping)
        return;

    // The points rise as the flag falls.
    flag->y = std::min(flag->y + FLAG_DROP_SPEED * dt, FLAG_STOPS_AT);
    // Mirrors the flag: at 102.4 it gives 344 and at 344 it gives 102.4, each plus half the
    // label's height.
    scoreTxt->y = FLAG_HANGS_AT + FLAG_STOPS_AT - flag->y + labelCentre.y;
    if (flag->y < FLAG_STOPS_AT)
        return;
    dropping = false;
    player->stopFlagPoleSlide();
}

}
