/*
 * Couples two platforms over a pair of wheels, so that one rises as the other sinks.
 * getPartnerStep1() must have run for both before getPartnerStep2(), which compares their partnerX
 * and adds up their ropes. After that, a rider's weight and the remaining swing both go through
 * movePartner(), which sets heights, ropes and boxes.
 */
#include "ground/Platform.h"

#include "characters/Character.h"
#include "data/ScoreValue.h"
#include "graphics/Scenery.h"
#include "level/Level.h"

namespace drov {
namespace {

constexpr double RIDER_PULL = 300;   // px/s²
constexpr double FRICTION = 0.0006;  // share of the speed left after a second
constexpr double SPEED_MAX = 325;    // px/s
constexpr double SPEED_MIN = 20;     // px/s

bool isLeft(const Scenery& corner)
{
    return contains(corner.currentLabel(), "Left");
}

}

void Platform::getPartnerStep1(std::span<Scenery* const> corners)
{
    const auto own = std::ranges::find(corners, pullyCornerX, &Scenery::x);
    if (own == corners.end())
        throw CellError("the pulley platform has no corner above it");
    const Scenery& corner = **own;
    // The corners must be in order along the level: a left one has its partner next, a right one
    // just before.
    if (isLeft(corner) ? own + 1 == corners.end() : own == corners.begin())
        throw CellError("the pulley lacks its second corner");
    partnerX = own[isLeft(corner) ? 1 : -1]->x;

    yMin = corner.y + TILE_SIZE;
    ropeAtStart = y - yMin;

    const auto rope = create<PullyRope>(corner.currentLabel());
    rope->moveTo(corner.x + TILE_SIZE / 2.0, yMin);
    level->addScenery(*rope);
    pullyRope = rope.get();
    stretchRope();
}

void Platform::getPartnerStep2()
{
    for (Platform& other : level->platVec) {
        if (other.hangsOnRope() && other.pullyCornerX == partnerX && other.partnerX == pullyCornerX)
            partner = &other;
    }
    if (!partner)
        throw CellError("the pulley platform has no partner");
    // It can sink until its partner has no rope left.
    yMax = yMin + ropeAtStart + partner->ropeAtStart;
}

void Platform::sinkUnderRider()
{
    // Reaching the bottom stops the pair; a further landing there breaks both ropes.
    if (atBottom) {
        level->scorePop(ScoreValue::PULLY_FALL, player->hMidX, player->hMidY);
        pullyFall();
        partner->pullyFall();
        return;
    }
    vy = std::clamp(vy + RIDER_PULL * dt, -SPEED_MAX, SPEED_MAX);
    y += vy * dt;
    movePartner();
}

void Platform::updatePully()
{
    // moved keeps the partner from making the pair's step a second time in this tick.
    if (!hangsOnRope() || moved || charOnPlat || partner->charOnPlat || vy == 0)
        return;
    // At dt 0.02 about 86 % of the speed remains. The decay alone would take long to end, hence
    // the cut below 20 px/s.
    vy = std::clamp(vy * std::pow(FRICTION, dt), -SPEED_MAX, SPEED_MAX);
    if (std::abs(vy) < SPEED_MIN)
        vy = 0;
    y += vy * dt;
    movePartner();
    partner->moved = true;
}

void Platform::movePartner()
{
    atBottom = y >= yMax;
    partner->atBottom = y <= yMin;
    if (atBottom || partner->atBottom) {
        y = std::clamp(y, yMin, yMax);
        vy = 0;
    }
    partner->vy = -vy;
    // The ropes' total length stays the same. With yMin 64 on both sides and ropes of 100 and 60,
    // yMax is 224; at y 200 the partner hangs at 64 + 24 = 88.
    partner->y = partner->yMin + (yMax - y);

    for (Platform* platform : {this, partner.get()}) {
        platform->stretchRope();
        platform->setColPoints();
    }
}

void Platform::stretchRope()
{
    pullyRope->setHeight(y - pullyRope->y);
}

void Platform::pullyFall()
{
    platType = PlatType::Falling;
    vy = 0;
    const auto looseEnd = create<PullyRopeEnd>(pullyRope->currentLabel());
    looseEnd->moveTo(x, y);
    level->addScenery(*looseEnd);
}

}
