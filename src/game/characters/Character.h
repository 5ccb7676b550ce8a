#pragma once

#include "characters/RecoloredCopy.h"
#include "data/Cast.h"
#include "interfaces/IKeyPressable.h"
#include "main/AnimatedObject.h"
#include "utils/CustomDictionary.h"

namespace drov {

class Brick;
class PipeTransporter;
class Vine;

/// Base of the playable characters. Every area makes a new one.
///
/// A character supplies `checkState` (its state and pose), `movePlayer` (its steering), `checkFrame` (its
/// loops) and its moves on the buttons; the base has all that they share, one concern to a source file.
class Character : public AnimatedObject, public IKeyPressable, public IKeyReleasable {
public:
    static constexpr State ST_STAND = "stand";
    static constexpr State ST_WALK = "walk";
    static constexpr State ST_JUMP = "jump";
    static constexpr State ST_CROUCH = "crouch";
    static constexpr State ST_ATTACK = "attack";
    static constexpr State ST_NEUTRAL = "neutral";
    static constexpr State ST_PIPE = "pipe";
    static constexpr State ST_VINE = "vine";
    static constexpr State ST_FLAG_SLIDE = "flagSlide";
    static constexpr State ST_POWERING_UP = "poweringUp";
    static constexpr State ST_TAKE_DAMAGE = "takeDamage";
    static constexpr State ST_DIE = "die";

    static constexpr std::string_view PS_SEP_STR = "_";
    static constexpr int DEF_PS = 1;
    static constexpr int MAX_PS = 3;

    explicit Character(const CastMember& identity);

    const CastMember& identity;
    int pState = DEF_PS;
    std::string_view secondsLeftSnd;  ///< may be empty

    // The step and the buttons: Character.cpp

    bool upBtn = false;
    bool dwnBtn = false;
    bool lftBtn = false;
    bool rhtBtn = false;
    bool jmpBtn = false;
    bool atkBtn = false;
    bool spcBtn = false;

    /// It has just walked off an edge, and drops into a gap one tile wide rather than catch its far side.
    bool fallBtwn = false;

    void initiate() override;
    void drawObj() override;
    void cleanUp() override;
    std::string convLab(std::string_view pose) const override;

    /// A pose's label at a power state; without frames for state 2, those of state 1 serve.
    static std::string labelOf(std::string_view pose, int pState, bool hasPState2);

    /// After its first collision check in an area.
    virtual void firstCollisionCheck() {}
    void setLastHitPointsToCurrent() { last = hitBounds(); }

    void pressUpBtn() override { upBtn = true; }
    void pressDwnBtn() override;
    void pressLftBtn() override { lftBtn = true; }
    void pressRhtBtn() override { rhtBtn = true; }
    void pressJmpBtn() override;
    void pressAtkBtn() override { atkBtn = true; }
    void pressSpcBtn() override { spcBtn = true; }
    void relUpBtn() override { upBtn = false; }
    void relDwnBtn() override { dwnBtn = false; }
    void relLftBtn() override;
    void relRhtBtn() override;
    void relJmpBtn() override { jmpBtn = false; }
    void relAtkBtn() override { atkBtn = false; }
    void relSpcBtn() override { spcBtn = false; }

    /// Remembers the held buttons when play stops, and afterwards releases those that were let go.
    void setPauseBtns();
    void relPauseBtns();

    // Contacts: CharacterContacts.cpp

    /// The targets that the running attack has struck.
    WeakDictionary<LevObj> ATK_DCT;

    int numContStomps = 0;  ///< since it last stood on anything but a spring
    bool stompedEnemyThisCycle = false;
    bool cloudPlatform = false;  ///< it rides a cloud, which moves it itself

    Partners partners() const override;
    void groundOnSide(Ground* ground, Side side) override;
    void springLaunch() override;
    bool meetsCornersInAir() const override { return true; }
    void stompEnemy();

    /// Its live attack rectangle overlaps the target.
    virtual void landAttack(IAttackable& /*target*/) {}

    /// It has just stood up, so ground above is a wall to be pushed out of and no ceiling to bump.
    virtual bool roseFromLowPose() const { return lState == ST_CROUCH; }
    virtual bool canBumpBricks() const { return true; }
    virtual bool breaksBricksWithHead() const { return false; }
    virtual void brickBroke(const Brick& /*brick*/) {}

    /// Whether an enemy that survives its attack stands still, or only flashes.
    virtual bool attacksFreezeEnemies() const { return true; }

    // Power-ups, damage and star power: CharacterPower.cpp

    bool takeNoDamage = false;
    bool starPwr = false;
    bool starPwrBgmShouldBePlaying = false;
    bool replaceColor = false;  ///< the recoloured copy shows in its place

    void updClone();

    /// Its real power state, which `pState` is not while it flickers.
    int settledPState() const { return swapPair ? storedPState : pState; }

    // Pipes, vines and pits: CharacterTravel.cpp

    Weak<Vine> vineToClimb;  ///< the grown vine by which it enters a restored area

    void checkStgPos() override;
    void getPitTransfer(std::string_view destination) { pitDestination = destination; }
    virtual void activateWatchModeEnterPipe();
    virtual void exitPipeVert(PipeTransporter& arrival);
    void climbVineStarter(Vine& arrivalVine);
    void teleport(double distance);

    // Death and the end of a level: CharacterEndings.cpp

    bool dead = false;
    bool fellInPit = false;

    void die();
    void initiateDeath();
    virtual void slideDownFlagPole();
    virtual void stopFlagPoleSlide();
    virtual void getAxe();

    // Water: CharacterWater.cpp

    bool aboveWater = false;  ///< its head is at the surface

    /// A pit has pulled at it in this step.
    bool pulledDown = false;
    bool pulledLeft = false;
    bool pulledRight = false;

protected:
    static constexpr double ENTER_PIPE_VX_MAX = 90;  // px/s
    static constexpr double CIELING_DISPLACE = 100;  // px/s downwards after a head bump
    static constexpr double TD_ALPHA = 0.65;         // while it cannot be hurt
    static constexpr AnimClock VINE_ANIM_TMR = ANIM_SLOW_TMR;

    // Tuning, for `setStats`.

    double jumpPwr = 400;
    double defSpringPwr = 500;
    double boostSpringPwr = 1000;  ///< when jump was pressed on the spring
    double defGravity = 0;         ///< in water areas: at the surface
    double defGravityWater = 0;    ///< and below it
    int numParFrames = 0;
    std::string_view walkStartLab = "walkStart";
    std::array<ColorTriple, MAX_PS> keyColors{};  ///< by power state, from 1
    double dieTmrDel = 3000;                      ///< ms

    // The step, moves and poses: Character.cpp

    bool jumped = false;  ///< a jump, a stomp bounce or a spring launch is under way
    bool lockFrame = false;
    double lastVX = 0;  ///< its speed when a wall stopped it in the air

    void setStats() override;
    void updateStats() override;
    void gravityPull() override;
    void animate(AnimClock clock) override;
    void moveToFrame(std::string_view pose) override;

    virtual void checkPlatform();
    virtual void movePlayer() = 0;
    virtual void lastCharacterCheck() {}
    virtual void jump();

    /// A scripted sequence begins, and no move changes the state until it ends.
    void enterLockedState(State state);
    void leaveLockedState(State next);

    /// Whether a gap one tile wide swallows it as it is moving now.
    virtual bool dropsIntoGaps() const { return true; }

    /// Whether it holds on to a wall, and so must not be pushed out of it.
    virtual bool clingsToWall() const { return false; }

    /// 1 while only right is held, -1 while only left is, else 0.
    int heldDirection() const { return int{rhtBtn} - int{lftBtn}; }

    /// The held direction, or 0 if a wall is in its way.
    int openDirection() const;

    /// Steering asks this before it moves: on a vine it steps off if it may, and otherwise says no.
    bool freeToSteer();

    /// Steering at one speed, with no momentum.
    void steerAt(double speed);

    /// The short hop: a jump begins one, letting go of the button cuts it, and each step in the air then
    /// damps what is left of the rise.
    void beginHop() { releasedJumpBtn = frictionY = false; }
    void cutHop();
    void dampRise(double friction);
    bool releasedJumpBtn = false;
    bool frictionY = true;

    /// The label that it shows, without the power state.
    std::string currentPose() const;

    /// The step of the cycle `pose` that matches the step it shows: from "walk-2", "walkShoot-2".
    virtual std::string getParFrame(std::string_view pose) const;

    /// Shows the frames of its power state.
    virtual void changePwrState();

    // Contacts: CharacterContacts.cpp

    void groundBelow(Ground& ground) override;
    void groundAbove(Ground& ground) override;
    void hitEnemy(Enemy& enemy, Side side) override;
    void hitProj(Projectile& projectile) override;
    void hitPickup(Pickup& pickup) override;

    virtual void landOnGround() {}
    virtual void bounce(Enemy& stomped);

    /// Damages a target once in a swing; an enemy that feels it and lives brings the sound.
    void strike(IAttackable& target, int damage, std::string_view survivorSound);

    // Power-ups, damage and star power: CharacterPower.cpp

    /// What it returns to after a freeze.
    std::string hitFrameLabel;
    bool hitStopAnim = false;
    State hitState;

    AnimClock flashAnimTmr = ANIM_FAST_TMR;
    int starCtr = 0;  ///< the step of the colour cycle
    std::shared_ptr<RecoloredCopy> playerGraphic = create<RecoloredCopy>();

    virtual void powerUpStart();
    virtual void powerUpEnd();
    virtual void takeDamageStart();
    virtual void takeDamageEnd();
    virtual void hitAnimation();
    virtual void freezeTmrLsr();
    void freezeGame();
    void savePose();

    /// Shows the saved pose; one that this power state lacks gives way to standing.
    void restorePose();
    void startInvulnerability();

    /// Flickers between the looks of two power states.
    void swapPsStart(int a, int b);
    void swapPsEnd();
    virtual void swapPs();

    void startReplaceColor() { replaceColor = true; }
    void endReplaceColor();
    void paint(const Compositor& compositor) const override;

    /// One step of the colour cycle.
    virtual void flash();
    void stepColorCycle(const CyclePalettes& palettes);

    /// The end of star power.
    virtual void starPwrTmr3Handler();

    // Pipes, vines and pits: CharacterTravel.cpp

    Weak<Vine> vine;
    bool exitVine = false;  ///< a direction has been let go on the vine, so the next one steps off

    virtual void enterPipeVert();
    virtual void enterPipeHorz();
    virtual void getOnVine(Vine& grabbed);
    void getOffVine();

    /// All that `checkState` does on a vine.
    void climbVine();

    // Death and the end of a level: CharacterEndings.cpp

    virtual void initiateNormalDeath() = 0;
    virtual void initiatePitDeath();
    virtual void flagDelayTmrLsr();
    virtual void enterLevelExit();
    virtual bool animatesAtPoleFoot() const { return false; }

private:
    enum class PipeTravel { None, EnterVert, EnterHorz, ExitVert };

    void checkBtns();
    void steer();
    void clearStepFlags();

    void takeItem(Pickup& item);
    void activateStarPwr();
    void starPwrTmr1Handler();
    void starPwrTmr2Handler();

    void touchPipeZone(PipeTransporter& zone);
    void startPipeTravel(PipeTravel travel, double endLine);
    void enterPipe(PipeTravel travel, double endLine);
    void stepThroughPipe();
    void completePipeExit();
    void checkVineBtns();
    void checkVinePosition();
    void stepOffArrivalVine();

    void applyWaterRules();
    void breatheOut();

    std::array<bool, 7> heldAtPause{};
    bool springBoost = false;
    ObjectTimer FALL_BTWN_TMR;

    CustomTimer freezeTmr;  ///< no `ObjectTimer`: it has to run while the level is frozen
    ObjectTimer noDamageTmr;
    ObjectTimer starPwrTmr1;
    ObjectTimer starPwrTmr2;
    ObjectTimer starPwrTmr3;
    std::optional<std::array<int, 2>> swapPair;
    int storedPState = DEF_PS;

    Weak<PipeTransporter> pipe;
    PipeTravel pType = PipeTravel::None;
    double startPipeLoc = 0;  ///< the line at which the travel ends
    bool onPipeVert = false;
    bool onPipeHorz = false;
    std::string pitDestination;
    bool leftByPit = false;

    bool touchedExit = false;
    ObjectTimer bubbleTmr;
};

}
