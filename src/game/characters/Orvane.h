#pragma once

#include "characters/Character.h"

namespace drov {

/// The pangolin prospector, who steers as freely in the air as on the ground and shoots beams ahead or
/// straight up. Curled into a ball, Orvane fits through tunnels, lays bombs and rides their blast.
class Orvane final : public Character {
public:
    static constexpr State ST_BALL = "ball";
    static constexpr State ST_WALK_UP = "walkUp";

    Orvane();

    /// What it has in the level. Each beam and bomb leaves its set when it is cleaned up.
    WeakDictionary<LevObj> BULLET_DCT;
    WeakDictionary<LevObj> BOMB_DCT;

    /// Wave beams take turns at which way they swing first.
    bool invertedWaveBeam = false;

    void pressUpBtn() override;
    void pressDwnBtn() override;
    void pressJmpBtn() override;
    void pressAtkBtn() override;

    bool roseFromLowPose() const override { return lState == ST_BALL; }
    bool canBumpBricks() const override { return cState != ST_BALL; }
    bool breaksBricksWithHead() const override { return pState < MAX_PS; }

    void activateWatchModeEnterPipe() override;
    void slideDownFlagPole() override;
    void stopFlagPoleSlide() override;
    void getAxe() override;

private:
    // Walking, jumping and shooting: Orvane.cpp

    void setStats() override;
    void movePlayer() override;
    void checkState() override;
    void checkStateOnGround();
    void checkStateInAir();
    void checkFlip();
    void checkFrame() override;
    std::string_view walkCycle(bool aimingUp) const;
    void jump() override;
    void fireBeam();
    void stepTmrHandler();

    void landOnGround() override;
    void powerUpStart() override;
    void enterPipeHorz() override;
    void enterLevelExit() override;
    void initiatePitDeath() override;
    void initiateNormalDeath() override;

    bool shoot = false;  ///< it has just fired, and shows it
    bool flip = false;
    std::optional<double> flipStart;  ///< the y above which this jump is a somersault
    bool muteStepSounds = false;
    ObjectTimer STILL_SHOOT_TMR;
    ObjectTimer MOVE_SHOOT_TMR;
    ObjectTimer STEP_TMR;

    // The ball: OrvaneBall.cpp

    void exitMorphBall(std::string_view pose, State state);
    bool hasHeadroom() const;
    void hopOffGround();
    void layBomb();
    void hitProj(Projectile& projectile) override;
    void groundAbove(Ground& ground) override;
};

}
