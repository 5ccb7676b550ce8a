/*
 * Held buttons change vx through acceleration and friction, and vx in turn decides the pose, the
 * pace of the legs, the strength of a jump and whether a gap is run over. movePlayer does the
 * speed work: accelerate or brake, then the limit, then the animation clock. checkState picks one
 * of four branches (vine, ground, water, air), and checkFrame loops or ends the animations these
 * start. floorY and justCrouched carry facts from the ground branch to later steps.
 */
#include "characters/Pelko.h"

#include "data/MusicTypes.h"
#include "enemies/Enemy.h"
#include "ground/Ground.h"
#include "level/Level.h"
#include "pickups/Vine.h"

namespace drov {
namespace {

// Speeds, in px/s.
constexpr double JUMP_PWR = 630;
// Under a gravity of 1400 alone, 700 px/s rises 175 px, against about 142 px for the normal 630.
constexpr double JUMP_PWR_RUN = 700;
constexpr double STROKE_PWR = 200;
constexpr double SPRING_PWR = 400;
constexpr double SPRING_PWR_BOOSTED = 950;
constexpr double MAX_RUN_SPEED = 300;
constexpr double MIN_WALK_SPEED = 40;
constexpr double VX_MIN = 5;
constexpr double SKID_THRESHOLD = 40;
constexpr double MIN_RUN_OVER_GAP_SPEED = 220;
constexpr double PADDLE_FAST_SPEED = 100;
constexpr double MAX_FALL_SPEED = 600;
constexpr double MAX_FALL_SPEED_WATER = 400;
constexpr double MAX_RISE_SPEED = 1300;

// Accelerations, in px/s².
constexpr double GRAVITY = 1400;
constexpr double GRAVITY_AT_SURFACE = 700;
constexpr double GRAVITY_UNDER_WATER = 350;
constexpr double AX_DEFAULT = 400;
constexpr double AX_PIT_VACUUM = 575;

// Friction: the share of a speed that is left after a second.
constexpr double FX_GROUND = 0.05;
// A smaller share brakes harder: a skid leaves 0.0001 of the speed after a second, plain ground
// 0.05.
constexpr double FX_SKID = 0.0001;
constexpr double FX_RUN = 0.02;
constexpr double FY = 0.0001;

constexpr double SHOOT_POSE_FOR = 75;  // ms
constexpr double MAX_SKIM_DEPTH = 3;   // px
constexpr double SEA_FLOOR_Y = STAGE_HEIGHT - 2 * TILE_SIZE;
constexpr int NUM_PAR_FRAMES = 4;

constexpr ColorTriple COURIER_COLORS{0xFFD82800, 0xFF7B6601, 0xFFFC9838};
constexpr ColorTriple EMBER_COLORS{0xFFFCD8A8, 0xFFD82800, 0xFFFC9838};

/// His legs keep pace with the ground.
AnimClock walkClock(double speed)
{
    constexpr std::pair<double, AnimClock> UP_TO[] = {
        {50, ANIM_VERY_SLOW_TMR}, {100, ANIM_SLOW_TMR}, {150, ANIM_MODERATE_TMR}, {220, ANIM_MIN_FAST_TMR}};
    // The limits must stay in rising order, as the first that fits wins: 100 px/s gives the slow
    // clock, 101 the moderate one, and anything above 220 the fast one.
    for (const auto& [limit, clock] : UP_TO)
        if (speed <= limit)
            return clock;
    return ANIM_FAST_TMR;
}

std::string_view hurriedMusic(std::string_view musicType)
{
    constexpr std::pair<std::string_view, std::string_view> TUNES[] = {
        {MusicTypes::DUNGEON, SoundNames::BGM_PELKO_DUNGEON_FAST},
        {MusicTypes::OVER_WORLD, SoundNames::BGM_PELKO_OVER_WORLD_FAST},
        {MusicTypes::UNDER_GROUND, SoundNames::BGM_PELKO_UNDER_GROUND_FAST},
        {MusicTypes::WATER, SoundNames::BGM_PELKO_WATER_FAST}};
    for (const auto& [type, tune] : TUNES)
        if (type == musicType)
            return tune;
    // Other kinds of music have no hurried tune and give an empty name.
    return {};
}

}

Pelko::Pelko() : Character(Cast::PELKO), SHOOT_TMR(*this, SHOOT_POSE_FOR, [this] { shootTmrHandler(); })
{
    // The level is read during construction, so it must already be set by then.
    secondsLeftSnd = hurriedMusic(level->bgmType);
    walkStartLab = "walk-1";
}

void Pelko::setStats()
{
    const bool water = level->waterLevel;
    keyColors = {COURIER_COLORS, COURIER_COLORS, EMBER_COLORS};
    numParFrames = NUM_PAR_FRAMES;
    jumpPwr = water ? STROKE_PWR : JUMP_PWR;
    gravity = water ? GRAVITY_UNDER_WATER : GRAVITY;
    defGravity = GRAVITY_AT_SURFACE;
    defGravityWater = GRAVITY_UNDER_WATER;
    defSpringPwr = SPRING_PWR;
    boostSpringPwr = SPRING_PWR_BOOSTED;
    ax = AX_DEFAULT;
    fx = FX_GROUND;
    // He starts with the walking limit; limitSpeed raises it for a run.
    vxMax = MAX_WALK_SPEED;
    vxMin = VX_MIN;
    vyMaxPsv = water ? MAX_FALL_SPEED_WATER : MAX_FALL_SPEED;
    vyMaxNgv = MAX_RISE_SPEED;
    Character::setStats();
}

void Pelko::checkState()
{
    // Once he is dying, no later update may choose another state.
    if (cState == ST_DIE)
        return;
    if (cState == ST_VINE)
        climbVine();
    else if (onGround)
        checkStateOnGround();
    else if (level->waterLevel)
        checkStateInWater();
    else
        checkStateInAir();
}

void Pelko::checkStateOnGround()
{
    jumped = false;
    // groundOnSide compares this height with the far edge of a gap, so it has to be noted on each
    // grounded update.
    floorY = y;
    const bool steering = lftBtn || rhtBtn;
    const bool crouching = dwnBtn && grown();
    // A skid needs more than 40 px/s to start but not to go on. Holding left at vx = 60 starts
    // one, it lasts through 30 and 0, and at -1 he walks. Turning round at 30 gives no skid at
    // all.
    const bool startsSkid = (vx > SKID_THRESHOLD && lftBtn) || (vx < -SKID_THRESHOLD && rhtBtn);
    const bool stillSkids = cState == ST_SKID && ((vx >= 0 && lftBtn) || (vx <= 0 && rhtBtn));

    if (vx == 0 && !steering && !crouching) {
        showPose(ST_STAND, shoot ? "shoot" : "stand");
    } else if (crouching) {
        showPose(ST_CROUCH, "crouch");
        justCrouched = true;
    } else if (startsSkid || stillSkids) {
        // Crouching is tested before this, so a grown Pelko who holds down while turning crouches
        // instead of skidding.
        showPose(ST_SKID, "skid");
    } else if ((pulledLeft || pulledRight) && !steering) {
        // A pull moves him without his walking, so he stands although vx isn't zero.
        showPose(ST_STAND, "stand");
    } else {
        walk();
    }
}

void Pelko::walk()
{
    if (cState != ST_WALK) {
        setPlayFrame(shoot ? "walkShoot-1" : "walk-1");
        setState(ST_WALK);
    } else if (pState == MAX_PS) {
        // Only at full power can he throw, so only then may a stride have to switch between the
        // plain and the throwing cycle.
        setPlayFrame(getParFrame(shoot ? "walkShoot" : "walk"));
    }
}

void Pelko::checkStateInWater()
{
    // Paddling and drifting are the two swimming states. Coming from any other, such as a walk off
    // a ledge, he begins to drift.
    if (cState != ST_PADDLE && cState != ST_JUMP) {
        setPlayFrame("swimStillStart");
        setState(ST_JUMP);
    }
    // Within the pull of a pit he gets a stronger acceleration, 575 instead of 400.
    ax = pulledLeft || pulledRight ? AX_PIT_VACUUM : AX_DEFAULT;
}

void Pelko::checkStateInAir()
{
    setState(ST_JUMP);
    // A fall freezes the frame he had, so a walker keeps his stride and a crouched jump stays
    // crouched. Only the poses that make no sense in the air are replaced.
    stopAnim = true;
    if (shows("stand") || shows("climbStart") || shows("climbEnd"))
        setStopFrame("jump");
    else if (shows("skid"))
        setStopFrame("walk-3");
    dampRise(FY);
}

void Pelko::checkFrame()
{
    if (cState == ST_WALK || cState == ST_PIPE) {
        // The frame may be in either cycle, so both loops are tried.
        loop("walk-1", "walk-3");
        loop("walkShoot-1", "walkShoot-3");
    } else if (cState == ST_POWERING_UP || cState == ST_TAKE_DAMAGE) {
        checkResizeFrame();
    } else if (cState == ST_FLAG_SLIDE || cState == ST_VINE) {
        loop("climbStart", "climbEnd");
    } else if (cState == ST_JUMP) {
        // Drifting shares ST_JUMP with jumps on land, where the frame is stopped.
        loop("swimStillStart", "swimStillEnd");
    } else if (cState == ST_PADDLE && (pastFrame("paddleSlowEnd") || pastFrame("paddleFastEnd"))) {
        // A stroke plays once and then falls back to drifting.
        setPlayFrame("swimStillStart");
        setState(ST_JUMP);
    }
}

void Pelko::movePlayer()
{
    if (const int direction = openDirection(); direction != 0 && cState != ST_CROUCH) {
        // Getting up takes him one step.
        if (std::exchange(justCrouched, false) || !freeToSteer())
            return;
        accelerate(direction);
    } else {
        brake();
    }
    limitSpeed();
    chooseAnimClock();
}

void Pelko::accelerate(int direction)
{
    vx += direction * ax * dt;
    // In the air on land he keeps facing the way he took off, even when steering back.
    if (onGround || level->waterLevel)
        scaleX = direction;
    // While he still moves against the held direction, skid friction helps the acceleration to
    // turn him.
    if (onGround && vx * direction < 0)
        vx = slowed(vx, FX_SKID);
}

void Pelko::brake()
{
    // In the air with no button held none of these applies, so a jump keeps its speed.
    if (cState == ST_CROUCH || (lftBtn && rhtBtn) || (!lftBtn && !rhtBtn && onGround)) {
        vx = slowed(vx, fx);
        // Friction alone would never reach zero. From 150 px/s on plain ground, he drops below 40
        // and stops after about 0.44 s.
        if (std::abs(vx) < MIN_WALK_SPEED)
            vx = 0;
    } else if (cState == ST_SKID) {
        vx = slowed(vx, FX_SKID);
    }
}

void Pelko::limitSpeed()
{
    if (atkBtn && !level->waterLevel && !shows("crouch"))
        vxMax = MAX_RUN_SPEED;
    vx = std::clamp(vx, -vxMax, vxMax);

    // A run eases back into a walk.
    if (!atkBtn) {
        // Releasing attack leaves the limit at 300 until friction has brought him down to 150.
        // Lowering it at once would make the clamp cut his speed in a single step.
        if (std::abs(vx) > MAX_WALK_SPEED && (lftBtn || rhtBtn))
            vx = slowed(vx, FX_RUN);
        if (std::abs(vx) <= MAX_WALK_SPEED)
            vxMax = MAX_WALK_SPEED;
    }
    // This comes last to override both limits above, and acts from the next clamp on.
    if (useEnterPipeVxMax)
        vxMax = ENTER_PIPE_VX_MAX;
}

void Pelko::chooseAnimClock()
{
    if (cState == ST_VINE) {
        mainAnimTmr = VINE_ANIM_TMR;
        // On a vine he moves his limbs only while climbing.
        stopAnim = vy == 0;
    } else if (onGround) {
        mainAnimTmr = walkClock(std::abs(vx));
    } else {
        mainAnimTmr = level->waterLevel ? ANIM_MODERATE_TMR : NO_ANIM_TMR;
    }
}

void Pelko::pressJmpBtn()
{
    if (cState == ST_VINE)
        return;
    // Under water he needs no ground and may stroke again and again, but not once he is above the
    // surface.
    if (onGround || (level->waterLevel && !aboveWater))
        jump();
    Character::pressJmpBtn();
}

void Pelko::jump()
{
    onGround = false;
    // The limit is 300 and so is the threshold, so the stronger jump takes a full run; at 299 he
    // gets the normal one.
    vy = std::abs(vx) >= MAX_RUN_SPEED ? -JUMP_PWR_RUN : -jumpPwr;
    jumped = true;
    beginHop();
    if (level->waterLevel) {
        stroke();
        return;
    }
    setStopFrame(grown() && dwnBtn ? "crouch" : "jump");
    playSound(grown() ? SoundNames::SFX_PELKO_JUMP_BIG : SoundNames::SFX_PELKO_JUMP_SMALL);
    // The new frame may have another outline, so the hit points are refreshed after it is set.
    setHitPoints();
}

void Pelko::stroke()
{
    playSound(SoundNames::SFX_GAME_STOMP);
    // Above 100 px/s either way he gets the fast stroke. ST_PADDLE then lasts until checkFrame
    // sees its last frame pass.
    setPlayFrame(std::abs(vx) > PADDLE_FAST_SPEED ? "paddleFastStart" : "paddleSlowStart");
    setState(ST_PADDLE);
}

bool Pelko::dropsIntoGaps() const
{
    return std::abs(vx) < MIN_RUN_OVER_GAP_SPEED;
}

void Pelko::groundOnSide(Ground* ground, Side side)
{
    // Even at a run he sinks a little over a gap of one tile, and must not trip on its far edge.
    if (ground && !dropsIntoGaps() && !jumped && ground->hTop == floorY && ny - floorY <= MAX_SKIM_DEPTH)
        groundBelow(*ground);
    else
        Character::groundOnSide(ground, side);
}

void Pelko::groundAbove(Ground& ground)
{
    // A crouching Pelko only notes the contact; the usual response to a ceiling is left out.
    if (cState == ST_CROUCH)
        hitCeiling = true;
    else
        Character::groundAbove(ground);
}

void Pelko::hitEnemy(Enemy& enemy, Side side)
{
    // The height is compared exactly, so this spares him only when he stands two tiles above the
    // bottom of the stage.
    if (enemy.sparesSeaFloor && onGround && ny == SEA_FLOOR_Y)
        return;
    Character::hitEnemy(enemy, side);
}

void Pelko::enterPipeVert()
{
    Character::enterPipeVert();
    // The crouch follows the base call, so that it is the pose that remains.
    if (grown())
        setStopFrame("crouch");
}

void Pelko::getOnVine(Vine& grabbed)
{
    // He turns towards the vine: from its right he faces left, and from its left or dead centre he
    // faces right.
    scaleX = nx > grabbed.hMidX ? -1 : 1;
    mainAnimTmr = VINE_ANIM_TMR;
    Character::getOnVine(grabbed);
}

}
