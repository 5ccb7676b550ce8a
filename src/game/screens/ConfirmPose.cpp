/*
 * Turns the choice of a hero into a short performance. `strike` picks a class by the hero's
 * number, and that class's constructor sets the opening frame and plays the sounds. From then on
 * `move` shifts positions by the elapsed time and `animate` reacts to the frame just reached;
 * Morlac's pose needs both, and the two halves hand over through the labels that the clips show.
 * The moving poses keep references to the figure and the candle, so these must outlive the
 * returned object.
 */
#include "screens/ConfirmPose.h"

#include "customClasses/MCAnimator.h"
#include "managers/SoundManager.h"
#include "screens/Figure.h"
#include "utils/CustomTimer.h"

namespace drov {
namespace {

using namespace SoundNames;

constexpr double GRAVITY = 2000;  // px/s²

class StillPose final : public ConfirmPose {
public:
    StillPose(Figure& figure, std::string_view pose, std::string_view jingle)
    {
        figure.stopOn(pose);
        sndMngr().playSound(jingle);
    }
};

// Speeds are negative upwards. From -700 px/s against 2000 px/s² the rise lasts 0.35 s and reaches
// roughly 120 px.
class PelkoJumps final : public ConfirmPose {
public:
    explicit PelkoJumps(Figure& pelko) : pelko(pelko), groundY(pelko.y)
    {
        pelko.stopOn("jump");
        sndMngr().playSound(pelko.pState == 1 ? SFX_PELKO_JUMP_SMALL : SFX_PELKO_JUMP_BIG);
        sndMngr().playSound(MFX_PELKO_SELECT_CHARACTER);
    }

    void move(double dt) override
    {
        vy += GRAVITY * dt;
        pelko.y += vy * dt;
        // The speed is not reset on landing, so each later tick pushes him below `groundY` again
        // and this clamp puts him back.
        if (pelko.y > groundY) {
            pelko.y = groundY;
            pelko.stand();
        }
    }

private:
    static constexpr double JUMP_SPEED = 700;  // px/s

    Figure& pelko;
    double groundY;
    double vy = -JUMP_SPEED;
};

class DuskoGetsAShock final : public ConfirmPose {
public:
    // The timer swaps the two frames by itself, so this pose needs neither `move` nor `animate`.
    explicit DuskoGetsAShock(Figure& dusko)
        : electricTmr(FLICKER, CustomTimer::ENDLESS, [&dusko] {
              dusko.gotoAndStop(dusko.currentLabel() == FIRST_FRAME ? SECOND_FRAME : FIRST_FRAME);
          })
    {
        // `stand` sets the figure's stop flag, which keeps `Figure::animate` from stepping on from
        // the frames chosen here. These labels carry no power state, hence the direct
        // `gotoAndStop`.
        dusko.stand();
        dusko.gotoAndStop(FIRST_FRAME);
        electricTmr.start();
        sndMngr().playSound(SFX_DUSKO_ELECTRECUTE);
        sndMngr().playSound(MFX_DUSKO_INTRO);
    }

private:
    static constexpr double FLICKER = 25;  // ms
    static constexpr std::string_view FIRST_FRAME = "electrocuteStart";
    static constexpr std::string_view SECOND_FRAME = "electrocuteEnd";

    CustomTimer electricTmr;
};

class ZintarTeleports final : public ConfirmPose {
public:
    explicit ZintarTeleports(Figure& zintar) : zintar(zintar)
    {
        zintar.playFrom("teleportStart");
        sndMngr().playSound(SFX_ZINTAR_TELEPORT);
        sndMngr().playSound(MFX_ZINTAR_INTRO);
    }

    void move(double dt) override
    {
        // The figure's own animation has to reach the last teleport frame first. `stopOn` then
        // holds it there, so this test stays true and he rises on every later tick.
        if (!zintar.isOn("teleportEnd"))
            return;
        zintar.stopOn("teleportEnd");
        zintar.y -= RISE_SPEED * dt;
    }

private:
    static constexpr double RISE_SPEED = 600;  // px/s

    Figure& zintar;
};

/// He steps back, turns, whips a candle, and fetches the heart that drops out of it.
class MorlacWhipsACandle final : public ConfirmPose {
public:
    MorlacWhipsACandle(Figure& morlac, Clip& candle)
        : morlac(morlac), candle(candle), stopX(morlac.x - STEP_BACK)
    {
        morlac.walk();
        candle.visible = true;
        candle.gotoAndStop("burnStart");
        sndMngr().playSound(MFX_MORLAC_INTRO);
    }

    void move(double dt) override
    {
        switch (phase) {
        case Phase::SteppingBack: return stepBack(dt);
        case Phase::Whipping: return dropHeart(dt);
        case Phase::Fetching: return fetchHeart(dt);
        case Phase::Done: return;
        }
    }

    void animate() override
    {
        // The candle's frames run until the heart shows and then hold, because `dropHeart` and
        // `fetchHeart` move this same clip as the heart.
        if (!showsHeart())
            MCAnimator::animate(candle);
        MCAnimator::wrap(candle, "burnStart", "burnEnd");

        // The candle bursts on the last frame of the attack, and he stands one frame later. Both
        // tests compare exact frames, so this must run after each single step of the figure.
        if (morlac.isOn("attackEnd")) {
            candle.gotoAndStop("explodeStart");
            sndMngr().playSound(SFX_MORLAC_HIT_CANDLE);
        } else if (morlac.isOn("attackEnd", 1)) {
            morlac.stand();
        }
    }

private:
    enum class Phase { SteppingBack, Whipping, Fetching, Done };

    static constexpr double WALK_SPEED = 130;  // px/s
    static constexpr double STEP_BACK = 38;    // px
    static constexpr double HOME_X = 288;      // px

    bool showsHeart() const { return candle.currentLabel() == "heart"; }

    void stepBack(double dt)
    {
        if (morlac.x > stopX) {
            morlac.x -= WALK_SPEED * dt;
            return;
        }
        morlac.x = stopX;
        // Mirroring him turns him towards the candle, and he stays mirrored for the walk back.
        morlac.scaleX = -morlac.scaleX;
        morlac.playFrom("attackStart");
        sndMngr().playSound(morlac.pState == 3 ? SFX_MORLAC_FLAME_WHIP : SFX_MORLAC_WHIP);
        phase = Phase::Whipping;
    }

    void dropHeart(double dt)
    {
        if (!showsHeart())
            return;
        heartSpeed += GRAVITY * dt;
        // `std::min` returns `morlac.y` itself once the heart has fallen far enough, so the exact
        // comparison below is sure to succeed. `fetchHeart` relies on the same with `HOME_X`.
        candle.y = std::min(candle.y + heartSpeed * dt, morlac.y);
        if (candle.y == morlac.y) {
            morlac.walk();
            phase = Phase::Fetching;
        }
    }

    void fetchHeart(double dt)
    {
        morlac.x = std::min(morlac.x + WALK_SPEED * dt, HOME_X);
        if (morlac.x == HOME_X) {
            morlac.stand();
            phase = Phase::Done;
        }
        // His leading edge has touched the heart's near edge. Hiding the clip makes the sound play
        // once, and the test comes after the arrival check so that it still runs on the tick that
        // ends the walk.
        if (candle.visible && morlac.x + morlac.width() / 2 > candle.x - candle.width() / 2) {
            candle.visible = false;
            sndMngr().playSound(SFX_MORLAC_GET_BIG_HEART);
        }
    }

    Figure& morlac;
    Clip& candle;
    double stopX;
    double heartSpeed = 0;
    Phase phase = Phase::SteppingBack;
};

}

std::unique_ptr<ConfirmPose> ConfirmPose::strike(Figure& figure, Clip& candle)
{
    switch (figure.hero.num) {
    case Cast::PELKO.num: return std::make_unique<PelkoJumps>(figure);
    case Cast::DUSKO.num: return std::make_unique<DuskoGetsAShock>(figure);
    case Cast::ZINTAR.num: return std::make_unique<ZintarTeleports>(figure);
    case Cast::MORLAC.num: return std::make_unique<MorlacWhipsACandle>(figure, candle);
    case Cast::TAVRIN.num: return std::make_unique<StillPose>(figure, "raiseArms", MFX_TAVRIN_SELECT);
    default: return std::make_unique<StillPose>(figure, "standFront", MFX_ORVANE_INTRO);
    }
}

}
