#pragma once

#include "characters/Character.h"
#include "characters/ZintarCharge.h"

namespace drov {

class ZintarBullet;
class ZintarHead;

/// The kingfisher in plate: it stops almost on the spot, slides under low ceilings, and charges its cannon.
class Zintar final : public Character {
public:
    static constexpr State ST_SLIDE = "slide";

    Zintar();

    // Walking and jumping: Zintar.cpp

    void setState(State state) override;
    void pressLftBtn() override;
    void pressRhtBtn() override;
    void pressJmpBtn() override;
    bool breaksBricksWithHead() const override { return pState > DEF_PS; }

    // The slide: ZintarSlide.cpp

    void groundOnSide(Ground* ground, Side side) override;
    bool roseFromLowPose() const override { return lState == ST_SLIDE; }

    // The cannon and the flashing: ZintarBlaster.cpp

    void pressAtkBtn() override;
    void relAtkBtn() override;
    void cleanUp() override;

    // Power states, travel and death: ZintarSequences.cpp

    void exitPipeVert(PipeTransporter& arrival) override;
    void slideDownFlagPole() override;
    void stopFlagPoleSlide() override;

private:
    // Zintar.cpp
    void setStats() override;
    void animate(AnimClock clock) override;
    void checkState() override;
    void movePlayer() override;
    void landOnGround() override;
    void checkFrame() override;
    std::string getParFrame(std::string_view pose) const override;
    void takeFirstStep();
    void standOrWalk();
    std::string_view walkCycle() const { return shoot() ? "walkShoot" : "walk"; }

    // ZintarSlide.cpp
    void lastCharacterCheck() override;
    bool sliding() const { return cState == ST_SLIDE; }
    void slide();
    void checkSlide();
    void steerSlide();
    void endSlide();
    bool isSlideCeiling(const Ground& ground) const;

    // ZintarBlaster.cpp
    void flash() override;
    void starPwrTmr3Handler() override;
    void fire(ZintarCharge::Strength strength);
    void showCharge();
    void resetChargeState();

    /// Whether the shooting poses show.
    bool shoot() const { return shootTmr.running() || shootTmr.waiting(); }

    // ZintarSequences.cpp
    void changePwrState() override;
    void swapPs() override;
    void powerUpStart() override;
    void powerUpEnd() override;
    void takeDamageStart() override;
    void takeDamageEnd() override;
    void hitAnimation() override;
    void freezeTmrLsr() override;
    void getOnVine(Vine& grabbed) override;
    void flagDelayTmrLsr() override;
    bool animatesAtPoleFoot() const override { return true; }
    void initiateNormalDeath() override;
    void initiatePitDeath() override;

    ZintarHead& head;
    ObjectTimer STEP_TMR;

    double slideEndX = 0;
    bool stopSlide = false;  ///< the slide ends as soon as there is room to stand
    bool ceilingAboveSlide = false;

    ObjectTimer shootTmr;
    ZintarCharge charge{*this, [this] { showCharge(); }};
    Weak<ZintarBullet> chargeShot;  ///< a strong shot, for as long as it flies
};

}
