#pragma once

#include "characters/HeldButtons.h"
#include "characters/RecoloredCopy.h"
#include "data/Cast.h"
#include "main/AnimatedObject.h"
#include "utils/CustomDictionary.h"

namespace drov {

class Brick;
class PipeTransporter;
class Vine;

/// Base of the playable characters. Every area makes a new one.
///
/// A character sets its tuning in `setStats` and supplies `checkState` (its state and pose), `movePlayer`
/// (its steering), `checkFrame` (its loops), `initiateNormalDeath` and its moves on the buttons.
///
/// The base has all that they share. Each concern is one section below and one source file: public is what
/// the level sees of it, protected what a character calls or overrides, private its own workings.
class Character : public AnimatedObject, public HeldButtons {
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

protected:
    // ---- Tuning, for `setStats` ----

    double jumpPwr = 400;
    double defSpringPwr = 500;
    double boostSpringPwr = 1000;  ///< when jump was pressed on the spring
    double defGravity = 0;         ///< in water areas: at the surface
    double defGravityWater = 0;    ///< and below it
    int numParFrames = 0;
    std::string_view walkStartLab = "walkStart";
    std::array<ColorTriple, MAX_PS> keyColors{};  ///< by power state, from 1
    double dieTmrDel = 3000;                      ///< ms

    // ---- The step, steering and jumping: Character.cpp ----
public:
    /// It has just walked off an edge, and drops into a gap one tile wide rather than catch its far side.
    bool fallBtwn = false;
    bool cloudPlatform = false;  ///< it rides a cloud, which moves it itself

    void initiate() override;
    void drawObj() override;
    void cleanUp() override;
    void setLastHitPointsToCurrent() { last = hitBounds(); }

    /// After its first collision check in an area.
    virtual void firstCollisionCheck() {}

    void pressDwnBtn() override;
    void pressJmpBtn() override;
    void relJmpBtn() override;
    void relLftBtn() override;
    void relRhtBtn() override;

protected:
    bool jumped = false;  ///< a jump, a stomp bounce or a spring launch is under way

    void setStats() override;
    void updateStats() override;
    void gravityPull() override;

    virtual void checkPlatform();
    virtual void movePlayer() = 0;
    virtual void lastCharacterCheck() {}
    virtual void jump();

    /// Whether a gap one tile wide swallows it as it is moving now.
    virtual bool dropsIntoGaps() const { return true; }

    /// Whether it holds on to a wall, and so must not be pushed out of it.
    virtual bool clingsToWall() const { return false; }

    /// A scripted sequence begins, and no move changes the state until it ends.
    void enterLockedState(State state);
    void leaveLockedState(State next);

    /// The held direction, or 0 if a wall is in its way.
    int openDirection() const;

    /// Steering asks this before it moves: on a vine it steps off if it may, and otherwise says no.
    bool freeToSteer();

    /// Steering at one speed, with no momentum.
    void steerAt(double speed);

    /// The short hop: a jump begins one, letting go of the button cuts it, and each step in the air then
    /// damps what is left of the rise.
    void beginHop() { releasedJumpBtn = frictionY = false; }
    void dampRise(double friction);

private:
    void checkBtns();
    void steer();
    void clearStepFlags();

    bool releasedJumpBtn = false;
    bool frictionY = true;
    bool springBoost = false;
    ObjectTimer FALL_BTWN_TMR;

    // ---- Poses and their labels: CharacterPoses.cpp ----
public:
    /// A pose's label at a power state; without frames for state 2, those of state 1 serve.
    static std::string labelOf(std::string_view pose, int pState, bool hasPState2);
    std::string convLab(std::string_view pose) const override;

protected:
    bool lockFrame = false;  ///< no change of pose reaches the clip

    void animate(AnimClock clock) override;
    void moveToFrame(std::string_view pose) override;

    /// Enters a state in a pose that holds still.
    void showPose(State state, std::string_view pose);

    /// Ends a move: in "stand" on the ground, and in "jump" above it.
    void standOrFall();

    /// The label that it shows, without the power state.
    std::string currentPose() const;

    /// The step of the cycle `pose` that matches the step it shows: from "walk-2", "walkShoot-2".
    virtual std::string getParFrame(std::string_view pose) const;

    /// Shows the frames of its power state.
    virtual void changePwrState();

    /// What it returns to after a freeze.
    std::string hitFrameLabel;
    bool hitStopAnim = false;
    void savePose();

    /// Shows the saved pose; one that this power state lacks gives way to standing.
    void restorePose();

    // ---- Contacts: CharacterContacts.cpp ----
public:
    /// The targets that the running attack has struck.
    WeakDictionary<LevObj> ATK_DCT;

    int numContStomps = 0;  ///< since it last stood on anything but a spring
    bool stompedEnemyThisCycle = false;

    Partners partners() const override;
    bool meetsCornersInAir() const override { return true; }
    void groundOnSide(Ground* ground, Side side) override;
    void springLaunch() override;
    void stompEnemy();

    /// Its live attack rectangle overlaps the target.
    virtual void landAttack(IAttackable& /*target*/) {}

    /// Whether an enemy that survives its attack stands still, or only flashes.
    virtual bool attacksFreezeEnemies() const { return true; }

    /// It has just stood up, so ground above is a wall to be pushed out of and no ceiling to bump.
    virtual bool roseFromLowPose() const { return lState == ST_CROUCH; }
    virtual bool canBumpBricks() const { return true; }
    virtual bool breaksBricksWithHead() const { return false; }
    virtual void brickBroke(const Brick& /*brick*/) {}

protected:
    static constexpr double CIELING_DISPLACE = 100;  // px/s downwards after a head bump

    double lastVX = 0;  ///< its speed when a wall stopped it in the air

    void groundBelow(Ground& ground) override;
    void groundAbove(Ground& ground) override;
    /// Puts its head at the ceiling's underside, and turns a leap into a fall. A death's flight counts as a
    /// leap: pressing on upwards, it would knock on the ceiling at every step until it fell.
    void stopUnderCeiling(const Ground& ceiling);
    void hitEnemy(Enemy& enemy, Side side) override;
    void hitProj(Projectile& projectile) override;
    void hitPickup(Pickup& pickup) override;

    virtual void landOnGround() {}
    virtual void bounce(Enemy& stomped);

    /// Damages a target once in a swing; an enemy that feels it and lives brings the sound.
    void strike(IAttackable& target, int damage, std::string_view survivorSound);

private:
    void takeItem(Pickup& item);

    // ---- Power-ups and damage: CharacterPower.cpp ----
public:
    bool takeNoDamage = false;

    /// Its real power state, which `pState` is not while it flickers.
    int settledPState() const { return swapPair ? storedPState : pState; }

protected:
    static constexpr double TD_ALPHA = 0.65;  // while it cannot be hurt

    State hitState;  ///< the one that the freeze interrupted

    virtual void powerUpStart();
    virtual void powerUpEnd();
    virtual void takeDamageStart();
    virtual void takeDamageEnd();
    virtual void hitAnimation();
    virtual void freezeTmrLsr();
    void freezeGame();
    void startInvulnerability();

    /// Flickers between the looks of two power states.
    void swapPsStart(int a, int b);
    void swapPsEnd();
    virtual void swapPs();

private:
    CustomTimer freezeTmr;  ///< no `ObjectTimer`: it has to run while the level is frozen
    ObjectTimer noDamageTmr;
    std::optional<std::array<int, 2>> swapPair;
    int storedPState = DEF_PS;

    // ---- Star power and colour cycling: CharacterStar.cpp ----
public:
    bool starPwr = false;
    bool starPwrBgmShouldBePlaying = false;
    bool replaceColor = false;  ///< the recoloured copy shows in its place

    void updClone();

protected:
    AnimClock flashAnimTmr = ANIM_FAST_TMR;
    std::shared_ptr<RecoloredCopy> playerGraphic = create<RecoloredCopy>();

    /// The end of star power.
    virtual void starPwrTmr3Handler();

    void startReplaceColor() { replaceColor = true; }
    void endReplaceColor();
    void paint(const Compositor& compositor) const override;

    /// One step of the colour cycle.
    virtual void flash();
    void stepColorCycle(const CyclePalettes& palettes);

private:
    void activateStarPwr();
    void starPwrTmr1Handler();
    void starPwrTmr2Handler();

    ObjectTimer starPwrTmr1;
    ObjectTimer starPwrTmr2;
    ObjectTimer starPwrTmr3;
    int starCtr = 0;  ///< the step of the colour cycle

    // ---- Pipes, vines and pits: CharacterTravel.cpp ----
public:
    Weak<Vine> vineToClimb;  ///< the grown vine by which it enters a restored area

    void checkStgPos() override;
    void getPitTransfer(std::string_view destination) { pitDestination = destination; }
    virtual void activateWatchModeEnterPipe();
    virtual void exitPipeVert(PipeTransporter& arrival);
    void climbVineStarter(Vine& arrivalVine);
    void teleport(double distance);

protected:
    static constexpr double ENTER_PIPE_VX_MAX = 90;  // px/s
    static constexpr AnimClock VINE_ANIM_TMR = ANIM_SLOW_TMR;

    /// It is on its scripted walk into a pipe, so steering that resets `vxMax` must lower it again.
    bool useEnterPipeVxMax = false;

    virtual void enterPipeVert();
    virtual void enterPipeHorz();
    virtual void getOnVine(Vine& grabbed);

    /// All that `checkState` does on a vine.
    void climbVine();

private:
    enum class PipeTravel { None, EnterVert, EnterHorz, ExitVert };

    void touchPipeZone(PipeTransporter& zone);
    void startPipeTravel(PipeTravel travel, double endLine);
    void enterPipe(PipeTravel travel, double endLine);
    void stepThroughPipe();
    void completePipeExit();

    Weak<PipeTransporter> pipe;
    PipeTravel pType = PipeTravel::None;
    double startPipeLoc = 0;  ///< the line at which the travel ends
    bool onPipeVert = false;
    bool onPipeHorz = false;

    void checkVineBtns();
    void checkVinePosition();
    void getOffVine();
    void stepOffArrivalVine();

    Weak<Vine> vine;
    bool exitVine = false;  ///< a direction has been let go on the vine, so the next one steps off

    std::string pitDestination;
    bool leftByPit = false;

    // ---- Death and the end of a level: CharacterEndings.cpp ----
public:
    bool dead = false;
    bool fellInPit = false;

    void die();
    void initiateDeath();
    virtual void slideDownFlagPole();
    virtual void stopFlagPoleSlide();
    virtual void getAxe();

protected:
    virtual void initiateNormalDeath() = 0;
    virtual void initiatePitDeath();
    virtual void flagDelayTmrLsr();
    virtual void enterLevelExit();
    virtual bool animatesAtPoleFoot() const { return false; }

    /// A death that throws it backwards, rising at that speed. It is for the caller to shorten the death
    /// timer once it has landed.
    void knockBack(double rise);

private:
    bool touchedExit = false;

    // ---- Water: CharacterWater.cpp ----
public:
    bool aboveWater = false;  ///< its head is at the surface

    /// A pit has pulled at it in this step.
    bool pulledDown = false;
    bool pulledLeft = false;
    bool pulledRight = false;

private:
    void applyWaterRules();
    void breatheOut();

    ObjectTimer bubbleTmr;
};

}
