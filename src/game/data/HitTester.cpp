/*
 * Works out from which side two objects met and tells them, using the boxes of this step and the
 * one before. A pair that overlaps mostly goes to checkLastHitPoints, which sorts it into landing,
 * bump from below, side contact, corner or old overlap. Attack rectangles are tested separately
 * and need no body contact. A corner against ground may be put off in gHitArr, which does not
 * record whose corner it is, so resolveCorners has to run for one object before the next is tested
 * against ground.
 */
#include "data/HitTester.h"

#include "characters/Character.h"
#include "enemies/Enemy.h"
#include "ground/Platform.h"
#include "projectiles/Projectile.h"

namespace drov {
namespace {

using Kind = LevObj::Kind;

constexpr double STOMP_PADDING = 15;  // px below an enemy's top at which a jump into its side still stomps

Side opposite(Side side)
{
    switch (side) {
    case Side::Top: return Side::Bottom;
    case Side::Bottom: return Side::Top;
    case Side::Left: return Side::Right;
    case Side::Right: return Side::Left;
    default: return Side::Neutral;
    }
}

/// `a` is touched on that side, and `b` on the opposite one.
void tell(LevObj& a, LevObj& b, Side side)
{
    a.hit(b, side);
    b.hit(a, opposite(side));
}

Character* asCharacter(LevObj& object)
{
    return object.kind == Kind::Character ? static_cast<Character*>(&object) : nullptr;
}

Enemy* asEnemy(LevObj& object)
{
    return object.kind == Kind::Enemy ? static_cast<Enemy*>(&object) : nullptr;
}

Projectile* asProjectile(LevObj& object)
{
    return object.kind == Kind::Projectile ? static_cast<Projectile*>(&object) : nullptr;
}

// The weapon's box counts apart from the bodies, so a blow can land while the character itself
// touches nothing. The caller may pass a second rectangle as `where` instead of the target's main
// box.
void testWeapon(AnimatedObject& attacker, LevObj& target, const HitBounds& where)
{
    Character* character = asCharacter(attacker);
    if (!character || !character->checkAtkRect || !character->ahRect || !character->ahRect->overlaps(where))
        return;
    if (IAttackable* attackable = target.attackable())
        character->landAttack(*attackable);
}

void fromTheSide(AnimatedObject& a, LevObj& b, Side side)
{
    if (a.kind != Kind::Character || b.kind != Kind::Enemy) {
        tell(a, b, side);
        return;
    }
    // An enemy that is met side on does its harm a step later, when the overlap is an old one.
    const double depth = a.hBot - b.hTop;
    // In the air, feet at 210 against an enemy's top at 200 are 10 px deep and still stomp; at 220
    // nothing is told in this step.
    if (!a.onGround && depth >= 0 && depth <= STOMP_PADDING)
        tell(a, b, Side::Bottom);
}

struct Straddle {
    Side side;  ///< on which the other lies
    double overlap;
};

// With a from 90 to 110 and b from 100 to 140, the other lies to the right and the overlap is 10.
// If a lies strictly inside b's width there is no edge to push out by; if it spans b, right wins.
std::optional<Straddle> straddle(const HitBounds& a, const HitBounds& b)
{
    if (a.hRht >= b.hLft && a.hLft <= b.hLft)
        return Straddle{Side::Right, a.hRht - b.hLft};
    if (a.hLft <= b.hRht && a.hRht >= b.hRht)
        return Straddle{Side::Left, b.hRht - a.hLft};
    return std::nullopt;
}

void insideGround(AnimatedObject& a, Ground& ground)
{
    a.stuckInWall = true;
    if (a.kind == Kind::Character) {
        // A lift that wraps round has come in at the top of the stage, right where the character is.
        if (ground.type == Ground::Type::Platform && a.hTop <= 0) {
            a.stuckInWall = false;
            tell(a, ground, Side::Bottom);
        }
    } else if (a.kind == Kind::Projectile) {
        tell(a, ground, Side::Neutral);
    } else if (const auto edge = straddle(a, ground)) {
        a.shiftHit(ground, edge->side, edge->overlap);
    }
}

void oldOverlap(AnimatedObject& a, LevObj& b)
{
    if (b.kind == Kind::Ground && b.visible) {
        insideGround(a, static_cast<Ground&>(b));
    } else if (a.kind == Kind::Enemy && b.kind == Kind::Enemy) {
        if (const auto edge = straddle(a, b)) {
            a.shiftHit(b, edge->side, edge->overlap);
            asEnemy(b)->shiftHit(a, opposite(edge->side), edge->overlap);
        }
    } else if (a.kind == Kind::Projectile || b.kind == Kind::Projectile
               || (a.kind == Kind::Character && b.kind != Kind::Ground)) {
        tell(a, b, Side::Neutral);
    }
}

}

void HitTester::hTest(AnimatedObject& object, Ground& ground)
{
    if (!ground.disabled)
        testWeapon(object, ground, ground);

    if (object.overlaps(ground)) {
        const Projectile* projectile = asProjectile(object);
        if (projectile && !projectile->meetsGroundBySides)
            tell(object, ground, Side::Neutral);
        else if (ground.type == Ground::Type::Platform)
            checkLastHitPoints(object, object.last, ground, static_cast<Platform&>(ground).last);
        else
            checkLastHitPoints(object, object.last, ground, ground);
    }
    object.lookAtGround(ground);
}

void HitTester::hTest(AnimatedObject& first, AnimatedObject& second)
{
    // The character is always told first.
    AnimatedObject& a = second.kind == Kind::Character ? second : first;
    AnimatedObject& b = second.kind == Kind::Character ? first : second;

    // For a pixel-exact projectile that meets a character, covers replaces the box test, and the
    // projectile itself is not told of the hit.
    Projectile* projectile = asProjectile(b);
    if (a.kind != Kind::Character || !projectile || !projectile->pixelExact)
        animObjHitTest(a, b);
    else if (projectile->covers(a.boundsRect()))
        a.hit(b, Side::Neutral);

    multipleHRectHitTest(first, second);
}

void HitTester::animObjHitTest(AnimatedObject& a, AnimatedObject& b)
{
    if (a.overlaps(b)) {
        // A stunned enemy is not updated, so its last bounds are out of date.
        const bool stunned = a.kind == Kind::Character && asEnemy(b) && asEnemy(b)->stunned;
        checkLastHitPoints(a, a.last, b, stunned ? b.hitBounds() : b.last);
    }
    testWeapon(a, b, b);
}

void HitTester::multipleHRectHitTest(AnimatedObject& a, AnimatedObject& b)
{
    if (secondRectTest(a, b))
        secondRectTest(b, a);
}

/// Tells whether the other's second rectangle is still to be tested.
bool HitTester::secondRectTest(AnimatedObject& owner, AnimatedObject& other)
{
    if (!owner.hRect2)
        return true;
    testWeapon(other, owner, *owner.hRect2);
    if (other.kind == Kind::Character && owner.secondRectOnlyTakesAttacks())
        return false;

    if (owner.hRect2->overlaps(other)) {
        if (asEnemy(owner) && asEnemy(owner)->stompable)
            checkLastHitPoints(owner, owner.hRect2->previous, other, other.last);
        else
            tell(owner, other, Side::Neutral);
    }
    return true;
}

/// The side of a contact follows from where the two were before they overlapped.
void HitTester::checkLastHitPoints(AnimatedObject& a, const HitBounds& aWas, LevObj& b, const HitBounds& bWas)
{
    // An earlier box that was never measured is not a number, so these comparisons fail and the
    // pair is treated as an old overlap.
    const Side sideways = aWas.hRht <= bWas.hLft   ? Side::Right
                          : aWas.hLft >= bWas.hRht ? Side::Left
                                                   : Side::Neutral;
    // Standing up pushes the head into ground that was above the low pose. That is no bump from
    // below, so it goes on to the later branches.
    const bool stoodUp = asCharacter(a) && b.kind == Kind::Ground && asCharacter(a)->roseFromLowPose();

    if (aWas.hBot <= bWas.hTop) {
        if (sideways == Side::Neutral)
            tell(a, b, Side::Bottom);
        else
            cornerFromAbove(a, b, sideways);
    } else if (aWas.hTop >= bWas.hBot && !stoodUp) {
        if (sideways == Side::Neutral)
            tell(a, b, Side::Top);
        else
            calcAxis(a, b, Side::Top, sideways);
    } else if (sideways != Side::Neutral) {
        fromTheSide(a, b, sideways);
    } else {
        oldOverlap(a, b);
    }
}

// A character at an enemy's corner lands on it without any comparison of overlaps. One with
// fallBtwn set takes a corner of ground as a side instead of landing on the edge. For others in
// the air, a corner of ground is ignored unless they were on the ground a step ago or
// meetsCornersInAir says otherwise.
void HitTester::cornerFromAbove(AnimatedObject& a, LevObj& b, Side sideways)
{
    const Character* character = asCharacter(a);
    if (character && b.kind == Kind::Enemy)
        tell(a, b, Side::Bottom);
    else if (character && b.kind == Kind::Ground && character->fallBtwn)
        tell(a, b, sideways);
    else if (b.kind != Kind::Ground || a.onGround || a.lastOnGround || a.meetsCornersInAir())
        calcAxis(a, b, Side::Bottom, sideways);
}

/// A corner: the contact lies on the axis with the smaller overlap.
void HitTester::calcAxis(AnimatedObject& a, LevObj& b, Side upright, Side sideways)
{
    const double vertical = upright == Side::Bottom ? a.hBot - b.hTop : b.hBot - a.hTop;
    const double horizontal = sideways == Side::Right ? a.hRht - b.hLft : b.hRht - a.hLft;
    // Feet 3 px into the top and 8 px past the edge give 3 <= 8, a landing; a tie also goes to the
    // upright side.
    const Side shallower = vertical <= horizontal ? upright : sideways;
    if (b.kind != Kind::Ground) {
        tell(a, b, shallower);
        return;
    }

    // Ground met diagonally is put off at the first meeting, because contacts with other ground
    // may yet move the object clear. On the second call it is already in gHitArr and is settled by
    // the shallower axis.
    auto* ground = static_cast<Ground*>(&b);
    if (a.vx == 0 && a.vy == 0)
        return;
    if (a.vx == 0)
        tell(a, b, sideways);
    else if (a.kind == Kind::Projectile && a.vy <= 0)
        a.hit(b, upright);
    else if (a.vy == 0)
        tell(a, b, upright);
    else if (std::ranges::count(gHitArr, ground) == 0)
        gHitArr.push_back(ground);
    else
        tell(a, b, shallower);
}

void HitTester::resolveCorners(AnimatedObject& object)
{
    // The entry must stay in the list during its test: calcAxis would otherwise put it off again
    // and this loop might never end. If the object has been moved clear, no contact is told.
    while (!gHitArr.empty()) {
        hTest(object, *gHitArr.front());
        gHitArr.erase(gHitArr.begin());
    }
}

}
