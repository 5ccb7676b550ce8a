#pragma once

#include "characters/Character.h"

namespace drov {

/// The fox courier. He gathers speed, runs while attack is held, jumps higher the faster he goes and
/// swims in strokes. He is a cub at power state 1, and throws fireballs at 3.
class Pelko final : public Character {
public:
    static constexpr State ST_SKID = "skid";
    static constexpr State ST_PADDLE = "paddle";

    static constexpr double MAX_WALK_SPEED = 150;  // px/s

    Pelko();

    void pressJmpBtn() override;
    void pressAtkBtn() override;

    void groundOnSide(Ground* ground, Side side) override;
    bool roseFromLowPose() const override { return false; }
    bool breaksBricksWithHead() const override { return grown(); }

    void slideDownFlagPole() override;
    void stopFlagPoleSlide() override;
    void getAxe() override;

private:
    bool grown() const { return pState > DEF_PS; }

    // Moving: Pelko.cpp

    void setStats() override;
    void checkState() override;
    void checkStateOnGround();
    void checkStateInWater();
    void checkStateInAir();
    void walk();
    void checkFrame() override;

    void movePlayer() override;
    void accelerate(int direction);
    void brake();
    void limitSpeed();
    void chooseAnimClock();

    void jump() override;
    void stroke();
    bool dropsIntoGaps() const override;
    void groundAbove(Ground& ground) override;
    void hitEnemy(Enemy& enemy, Side side) override;
    void enterPipeVert() override;
    void getOnVine(Vine& grabbed) override;

    double ax = 0;      ///< px/s²
    double fx = 0;      ///< the share of his speed that the ground leaves him after a second
    double floorY = 0;  ///< where he last stood
    bool justCrouched = false;

    // Fireballs, growing and shrinking: PelkoPower.cpp

    void throwFireBall();
    void shootTmrHandler();

    void powerUpStart() override;
    void powerUpEnd() override;
    void takeDamageStart() override;
    void takeDamageEnd() override;
    void beginResize(State state, AnimClock clock, std::string_view label);
    void checkResizeFrame();
    void endResize(int newPState);

    bool shoot = false;  ///< he has just thrown, and shows it
    std::string poseBeforeShot;
    ObjectTimer SHOOT_TMR;
    AnimClock hitMainAnimTmr = NO_ANIM_TMR;

    // Death and the end of a level: PelkoEndings.cpp

    void initiateNormalDeath() override;
    void dieFreezeTmrLsr();
    void initiatePitDeath() override;
    void flagDelayTmrLsr() override;
};

}
