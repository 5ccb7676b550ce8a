#pragma once

#include "characters/Character.h"

namespace drov {

/// The old lion ringmaster. He walks at one pace and commits to each jump, but may jump once more in
/// mid-air. His whip grows with the power state, and so does the number of axes that he can keep aloft.
class Morlac final : public Character {
public:
    Morlac();

    void pressJmpBtn() override;
    void pressAtkBtn() override;
    void pressSpcBtn() override;

    void firstCollisionCheck() override;
    void landAttack(IAttackable& target) override;
    void slideDownFlagPole() override;

private:
    void setStats() override;
    void checkState() override;
    void checkStateOnGround();
    void checkStateInAir();
    void checkWhipReach();

    void movePlayer() override;
    void jump() override;
    void takeHeldDirection();
    void setOff(int direction);

    void checkFrame() override;
    void checkAttackFrame();
    void finishAttack(State state, std::string_view pose);

    void groundAbove(Ground& ground) override;
    void bounce(Enemy& stomped) override;
    void hitAnimation() override;
    void flash() override;

    void initiatePitDeath() override;
    void initiateNormalDeath() override;
    void kneel();
    void holdPose(std::string_view pose);

    bool canDoubleJump = true;
    bool attackedInAir = false;
    bool justCrouched = false;
    int frameCtr = 0;  ///< steps of the main clock spent kneeling
};

}
