#pragma once

#include "pickups/Pickup.h"

#include <span>

namespace drov {

/// An invisible column of a maze. A start shifts the character to the end of the same number, once the
/// checkpoints of that number, if there are any, have been passed.
class Teleporter final : public Device {
public:
    enum class Type { CheckPoint, End, Start, StartOne };

    Teleporter(Type type, int number, Point foot, double height);

    /// A start finds its end and its checkpoints among the area's teleporters.
    void getRelationships(std::span<Teleporter* const> teleVec);

    bool isTouchedCheckPoint() const { return touched; }

    /// Whether a start has found its end, or a checkpoint has been found by its start.
    bool paired() const { return type == Type::End || hasPartner; }

private:
    void hitCharacter(Character& character, Side side) override;
    bool isStart() const { return type == Type::Start || type == Type::StartOne; }
    bool active() const;

    Type type;
    int teleNum;
    bool hasPartner = false;
    bool touched = false;
    double teleEndDist = 0;
    std::vector<Weak<Teleporter>> checkPtVec;
};

}
