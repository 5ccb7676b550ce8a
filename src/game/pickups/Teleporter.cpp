/*
 * Shifts the character from a start column to the end column of the same number.
 * getRelationships() has to run first, since it measures the distance and collects the
 * checkpoints. Touched checkpoints are remembered until a start fires, which clears them so that
 * they must be passed again.
 */
#include "pickups/Teleporter.h"

#include "characters/Character.h"

namespace drov {

Teleporter::Teleporter(Type type, int number, Point foot, double height)
    : Device("Teleporter"), type(type), teleNum(number)
{
    // A column may be as high as the stage, and its centre far from where it is touched.
    if (type != Type::End)
        hitDistOver = STAGE_HEIGHT / 2;
    moveTo(foot.x, foot.y);
    setHeight(height);
}

void Teleporter::getRelationships(std::span<Teleporter* const> teleVec)
{
    if (!isStart())
        return;
    for (Teleporter* other : teleVec) {
        if (other->teleNum != teleNum)
            continue;
        if (other->type == Type::End) {
            // A distance, not a place: from a start at 100 to an end at 700 it is 600, and a
            // negative one leads back to the left.
            teleEndDist = other->x - x;
            hasPartner = true;
        } else if (other->type == Type::CheckPoint) {
            checkPtVec.emplace_back(other);
            other->hasPartner = true;
        }
    }
}

bool Teleporter::active() const
{
    // With two of three checkpoints passed, a StartOne is active and a Start is not. With no
    // checkpoints 0 equals 0, so either is active.
    const auto passed = std::ranges::count_if(checkPtVec, [](const auto& point) { return point->touched; });
    return passed == std::ssize(checkPtVec) || (type == Type::StartOne && passed > 0);
}

void Teleporter::hitCharacter(Character& character, Side)
{
    if (type == Type::CheckPoint) {
        touched = true;
    } else if (isStart() && active()) {
        character.teleport(teleEndDist);
        for (const auto& point : checkPtVec)
            point->touched = false;
    }
}

}
