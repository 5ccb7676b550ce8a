#pragma once

#include "characters/Character.h"

namespace drov {

class DuskoLegs;
class DuskoTorso;

/// The ranger. He runs at one speed, jumps in a somersault and aims his rifle in eight directions; his
/// power state makes it a plain gun, a machine gun or a spread gun.
///
/// On his feet he is drawn in two parts, so that the torso can aim while the legs walk.
class Dusko final : public Character {
public:
    Dusko();

    void pressJmpBtn() override;
    void pressAtkBtn() override;
    void relAtkBtn() override;

    void drawObj() override;
    void exitPipeVert(PipeTransporter& arrival) override;
    void slideDownFlagPole() override;
    void stopFlagPoleSlide() override;

private:
    void setStats() override;
    void movePlayer() override;
    void checkState() override;
    void landOnGround() override;

    void chooseGroundPose();
    void chooseAirPose();
    void showParts(std::string_view torsoPose, std::string_view legsPose);
    void startWalking();
    void aimWhileWalking();
    void somersault();

    void setStopFrame(std::string_view pose) override;
    void setPlayFrame(std::string_view pose) override;
    void moveToFrame(std::string_view pose) override;
    void animate(AnimClock clock) override;
    void checkFrame() override;

    void fire(int bullets);
    void autoFire();
    void recoil();
    void endRecoil();
    void placeTorso();

    void powerUpEnd() override;
    void takeDamageEnd() override;
    void enterPipeVert() override;
    void enterPipeHorz() override;
    void flagDelayTmrLsr() override;
    void initiateNormalDeath() override;
    void initiatePitDeath() override;

    DuskoTorso& torso;
    DuskoLegs& legs;
    Clip& crouch;

    double torsoRecoil = 0;   ///< px by which the last shot holds the torso down
    int numMchShotsCtr = 0;   ///< automatic shots in this burst
    bool landedDead = false;  ///< his death has met the ground, which sets its end

    ObjectTimer TD_TMR;             ///< the recoil
    ObjectTimer SHOOT_TMR;          ///< while it runs, he walks with the rifle at his shoulder
    ObjectTimer mGunTmr;            ///< the next automatic shot
    ObjectTimer M_GUN_MAX_DEL_TMR;  ///< the pause after a burst
};

}
