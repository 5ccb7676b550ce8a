#pragma once

#include "data/HealthValue.h"
#include "ground/Ground.h"
#include "interfaces/IAttackable.h"
#include "utils/CustomDictionary.h"

namespace drov {

/// A block that can be bumped and broken, unless it holds something: then it gives that up instead.
///
/// Bounces and breaks are only asked for during a tick. The level carries them out near its end.
class Brick : public Ground, public IAttackable {
public:
    explicit Brick(Cell cell) : Brick("Brick", cell) {}

    /// The object cell that lies under it, or a blank.
    virtual void getPickup(Cell object);

    void initiate() override;
    void updateGround() override;
    int layer() const override { return bouncing ? Layer::AFTER_GROUND : Layer::GROUND; }

    IAttackable* attackable() override { return this; }
    LevObj& object() override { return *this; }
    int health() const override { return healthLeft; }
    void hitByAttack(int damage) override;
    void confirmedHitProj(Projectile& projectile) override;

    /// It was the nearest of the bricks that the character's head touched.
    void hitCharacterBounceOrBreak();

    void bounceNow();
    void breakNow();

protected:
    enum class Content { Nothing, Coins, Coin, Item };

    Brick(std::string_view clipName, Cell cell);

    /// The frame in which it is left when it is used up.
    virtual std::string_view restLabel() const;

    std::string_view color;  ///< "brown", "blue" or "gray"
    Content content = Content::Nothing;

private:
    void standingOnGround(AnimatedObject& object) override;
    void hitProj(Projectile& projectile) override;
    void hitCharacter(Character& character, Side side) override;

    void bounce();
    void breakBrick();
    void knockRiders();
    void giveCoin();
    void doneBouncing();
    void releaseItem();

    std::string item;  ///< the cell of the item inside
    int healthLeft = HealthValue::BRICK;
    int coinBrickCtr = 0;
    bool lastHit = false;  ///< the next coin is its last
    bool disableThisRoundOnly = false;
    bool bouncing = false;
    double vy = 0;
    double yPos = 0;                                  ///< where it rests
    CustomDictionary<AnimatedObject> BOUNCE_HIT_DCT;  ///< what stands on it in this tick
};

}
