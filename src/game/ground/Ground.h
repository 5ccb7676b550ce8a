#pragma once

#include "level/Cell.h"
#include "level/Layer.h"
#include "main/LevObj.h"

namespace drov {

class AnimatedObject;
class Projectile;

/// A solid piece of an area. A plain one hangs from its top-left corner and is one tile wide.
class Ground : public LevObj {
public:
    enum class Type { Tile, Brick, Platform, Spring };

    /// In px beyond the visible stage: where it is on screen, well before anything that walks on it.
    static constexpr double WINDOW_LEFT = 112;
    static constexpr double WINDOW_RIGHT = 80;

    explicit Ground(Cell cell) : Ground("Ground", cell.name()) {}

    const Type type;
    bool disabled = false;  ///< a block that has been used up
    int order = 0;          ///< its place among the area's pieces, which are tested in that order

    void initiate() override;
    void hit(LevObj& other, Side side) override;
    void checkStgPos() override;
    void cleanUp() override;
    void rearm() override;
    int layer() const override { return Layer::GROUND; }

    virtual void setColPoints();

    /// The step of bricks, springs and platforms on screen.
    virtual void updateGround();

protected:
    /// The empty label is the clip's first frame.
    Ground(std::string_view clipName, std::string_view label, Type type = Type::Tile);

    /// It has joined a level, for the first time or again.
    virtual void enlist() {}

    virtual void standingOnGround(AnimatedObject& /*object*/) {}
    virtual void hitProj(Projectile& /*projectile*/) {}
    virtual void hitCharacter(Character& /*character*/, Side /*side*/) {}

    void addedLsr() override;
    void removedLsr() override;
};

/// One tile of a pipe. Going in and out is the business of the markers at its mouth.
class Pipe final : public Ground {
public:
    explicit Pipe(Cell cell) : Ground("Pipe", cell.name()) {}
};

}
