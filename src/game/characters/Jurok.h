#pragma once

#include "characters/Character.h"
#include "projectiles/JurokProjectile.h"

namespace drov {

/// The gecko: it runs at one speed, somersaults, climbs walls, and fights with a blade and throwing stars.
class Jurok final : public Character {
public:
    static constexpr State ST_CLIMB = "climb";

    Jurok();

    // Running, jumping, travel and death: Jurok.cpp

    void pressJmpBtn() override;
    void springLaunch() override;
    void slideDownFlagPole() override;
    void getAxe() override;

    // Walls: JurokClimbing.cpp

    void pressLftBtn() override;
    void pressRhtBtn() override;
    void groundOnSide(Ground* ground, Side side) override;
    bool canBumpBricks() const override { return !clinging(); }
    void brickBroke(const Brick& brick) override;

    // The blade and the stars: JurokWeapons.cpp

    void pressAtkBtn() override;
    void relAtkBtn() override;
    void pressSpcBtn() override;
    void landAttack(IAttackable& target) override;
    bool attacksFreezeEnemies() const override { return false; }
    void catchBigStar();

private:
    /// Swings and throws are stepped by `attackTmr`, and by none of the level's clocks.
    static constexpr AnimClock ATTACK_ANIM_TMR = NO_ANIM_TMR;
    static constexpr AnimClock CLIMB_ANIM_TMR = ANIM_VERY_SLOW_TMR;

    // Jurok.cpp
    void setStats() override;
    void checkState() override;
    void movePlayer() override;
    void jump() override;
    void bounce(Enemy& stomped) override;
    void landOnGround() override;
    void checkFrame() override;
    void enterPipeHorz() override;
    void getOnVine(Vine& grabbed) override;
    void initiateNormalDeath() override;
    void initiatePitDeath() override;
    void checkStateOnGround();
    void startFlip();
    void dropEverything();

    // JurokClimbing.cpp
    void checkPlatform() override;
    void groundBelow(Ground& ground) override;
    void groundAbove(Ground& ground) override;
    bool clingsToWall() const override { return clinging() || CANCEL_GRAPPLE_TMR.running(); }
    bool clinging() const { return cState == ST_CLIMB; }
    bool holdsAwayFromWall() const { return facing() > 0 ? lftBtn : rhtBtn; }
    bool offersGrip(const Ground& wall) const;
    bool wallCovers(double probeY) const;
    void pullUpOnto(const Ground& wall);
    void attachToWall(double edgeX, int direction);
    void detachFromWall();
    void showClimbing();
    void climb();
    void jumpOffWall();

    // JurokWeapons.cpp
    bool attacking() const { return cState == ST_ATTACK; }
    bool bladeIsOut() const;
    void throwStar(JurokProjectile::Size size);
    void startAttack(std::string_view standing, std::string_view crouching, std::string_view falling);
    void playAttack(std::string_view startPose);
    void stepAttack();
    void checkAttackFrame();
    void finishAttack();

    ObjectTimer flipTmr;
    bool deathMusicStarted = false;

    ObjectTimer CANCEL_GRAPPLE_TMR;  ///< it has just vaulted from the top of a wall
    Weak<Ground> climbPlat;
    std::optional<double> cancelGrappleGroundPos;  ///< the x of the wall that it held last
    bool forceAttachToWall = false;                ///< it takes the next wall without a key
    bool climbThrowing = false;

    ObjectTimer attackTmr;
    ObjectTimer CHARGE_TMR;  ///< the big star is ready when it has run out
    std::optional<JurokProjectile::Size> starInHand;
    Weak<JurokProjectile> bigStar;
};

}
