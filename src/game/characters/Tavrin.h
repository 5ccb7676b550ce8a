#pragma once

#include "characters/Character.h"

namespace drov {

class TavrinBoomerang;

/// The duellist. He stabs ahead, thrusts up or down in the air and throws a boomerang; at power state 3 a
/// stab also sends a beam.
class Tavrin final : public Character {
public:
    Tavrin();

    void pressJmpBtn() override;
    void pressAtkBtn() override;
    void pressSpcBtn() override;
    void relUpBtn() override;
    void relDwnBtn() override;

    void landAttack(IAttackable& target) override;
    void slideDownFlagPole() override;
    void stopFlagPoleSlide() override;

private:
    enum class Thrust { None, Up, Down };

    void setStats() override;
    void movePlayer() override;
    void checkState() override;
    void groundAbove(Ground& ground) override;
    bool landsOnHiddenBlocks() const override { return thrust == Thrust::Down; }

    void chooseGroundPose();
    void chooseAirPose();
    void holdThrust(Thrust direction, std::string_view windUp, std::string_view strike);
    void checkFrame() override;
    void checkAttackFrame();

    void withdrawStab();
    bool lastBeamLingers() const;
    void bounceOff(LevObj& target);
    void lowerSword();

    void getOnVine(Vine& grabbed) override;
    void enterPipeVert() override;
    void enterPipeHorz() override;
    bool animatesAtPoleFoot() const override { return true; }

    void initiateNormalDeath() override;
    void initiatePitDeath() override;
    void stepDeath();

    Thrust thrust = Thrust::None;
    Weak<TavrinBoomerang> boomerang;
    int deathStep = 0;

    ObjectTimer atkTmr;              ///< the part of a stab that hits
    ObjectTimer D_THRUST_RESET_TMR;  ///< after a bounce: until the same enemy can be hit again
};

}
