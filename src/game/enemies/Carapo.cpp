/*
 * Runs a shelled enemy that walks or flies until a stomp brings it down or sends it into its
 * shell, from which it wakes unless it is kicked. cState drives it: checkState moves a flyer or
 * walker, stomp leads to startWalk or withdraw, and contact between a resting shell and the
 * character leads to kick. Three timers in a row bring the resting shell back to its feet.
 * groundInFront is gathered by lookAtGround between two calls of checkState, which uses and then
 * clears it.
 */
#include "enemies/Carapo.h"

#include "characters/Character.h"
#include "data/HealthValue.h"
#include "ground/Ground.h"

namespace drov {
namespace {

constexpr double HOP_SPEED = 400;                    // px/s
constexpr double WAVE_SPEED = 1.5;                   // rad/s
constexpr double WAVE_RANGE = 85;                    // px to either side
constexpr double HORZ_FLY_VERT_MOVEMENT_SPEED = 25;  // px/s
constexpr double HORZ_FLY_BAND = 16;                 // px above and below
constexpr double LOOK_AHEAD = 2;                     // px
constexpr double KICK_SPEED_GROUND = 360;            // px/s
constexpr double KICK_SPEED_AIR = 190;               // px/s

constexpr double STILL_FOR = 3800;         // ms
constexpr double LEGS_OUT_FOR = 900;       // ms
constexpr double ABOUT_TO_WALK_FOR = 250;  // ms
constexpr double JUST_KICKED_FOR = 250;    // ms
constexpr AnimClock SHOW_LEGS_ANIM_TMR = ANIM_VERY_SLOW_TMR;

}

Carapo::Carapo(Cell cell) : Carapo("Carapo", HealthValue::CARAPO, ScoreValue::CARAPO)
{
    colorNum = colorIn(cell, {"Green", "Red", "Blue"});
    red = cell.has("Red");
    if (cell.has("WingedCarapoHorizontal"))
        flight = Flight::HorizontalWave;
    else if (cell.has("Winged"))
        flight = red ? Flight::VerticalWave : Flight::Hopping;
}

// The shell timers start one another: 3800 ms still, 900 ms stirring, 250 ms about to walk, so an
// undisturbed shell walks after 4950 ms.
Carapo::Carapo(std::string_view clipName, int health, const ScoreValue::EnemyScores& scores)
    : Enemy(clipName, health, scores), SHELL_TMR_1(*this, STILL_FOR, [this] { stir(); }),
      SHELL_TMR_2(*this, LEGS_OUT_FOR, [this] { SHELL_TMR_3.start(); }),
      SHELL_TMR_3(*this, ABOUT_TO_WALK_FOR, [this] { startWalk(); }), NO_HIT_SHELL_TMR(*this, JUST_KICKED_FOR)
{
    stompable = true;
    gravity = ENEMY_GRAVITY;
    vyMaxPsv = ENEMY_FALL_MAX;
}

Beetle::Beetle(Cell cell) : Carapo("Beetle", HealthValue::BEETLE, ScoreValue::BEETLE)
{
    colorNum = colorIn(cell, {"enemyBeetleBlack", "enemyBeetleBlue", "enemyBeetleGray"});
    bulletProof = attackProof = earnsDoubleStomp = true;
    showsLegs = false;
}

void Carapo::setStats()
{
    vx = -DEFAULT_WALK_SPEED;
    if (flight == Flight::None) {
        setState(ST_WALK);
        setPlayFrame("walkStart");
    } else {
        takeOff();
    }
    Enemy::setStats();
}

void Carapo::takeOff()
{
    setState(ST_FLY);
    setPlayFrame("wingStart");
    if (flight == Flight::Hopping)
        return;

    // A hopper has left by now and keeps its walking speed. The other flyers swing round the place
    // where they take off, so it is noted here.
    center = {x, y};
    defyGrav = true;
    vx = 0;
    if (flight == Flight::HorizontalWave)
        vy = -HORZ_FLY_VERT_MOVEMENT_SPEED;
    else
        scaleX = -1;
}

void Carapo::updateStats()
{
    Enemy::updateStats();
    // Keeps the direction but sets the speed afresh: 360 on the ground, 190 in the air.
    if (cState == ST_KICKED)
        vx = (vx > 0 ? 1 : -1) * (onGround ? KICK_SPEED_GROUND : KICK_SPEED_AIR);
}

void Carapo::checkState()
{
    if (cState == ST_FLY) {
        fly();
    } else {
        // Walking comes before falling is renewed, so that walk still sees the last step's value
        // and can tell a landing.
        if (onGround && cState == ST_WALK)
            walk();
        falling = !onGround;
    }
    groundInFront = false;
    Enemy::checkState();
}

void Carapo::fly()
{
    if (flight == Flight::Hopping) {
        if (onGround)
            vy = -HOP_SPEED;
        return;
    }

    // Brushing the ground does not end its wave.
    onGround = false;
    // The sine takes it 85 px to either side; at 1.5 rad/s a full swing takes about 4.2 s.
    const double swing = std::sin(waveAngle) * WAVE_RANGE;
    waveAngle += WAVE_SPEED * dt;
    if (flight == Flight::VerticalWave) {
        ny = center.y + swing;
        return;
    }

    nx = center.x + swing;
    scaleX = nx > lx ? 1 : -1;
    if (ny <= center.y - HORZ_FLY_BAND)
        vy = HORZ_FLY_VERT_MOVEMENT_SPEED;
    else if (ny >= center.y + HORZ_FLY_BAND)
        vy = -HORZ_FLY_VERT_MOVEMENT_SPEED;
}

void Carapo::walk()
{
    if (falling)
        vx = player->nx >= nx ? DEFAULT_WALK_SPEED : -DEFAULT_WALK_SPEED;
    if (red && !groundInFront)
        vx = -vx;
}

void Carapo::lookAtGround(const Ground& ground)
{
    if (!red || cState != ST_WALK || vy != 0 || vx == 0)
        return;
    // With nx at 100 and a walk to the left the probe is at 98. Several pieces of ground may be
    // looked at, and one that holds the probe is enough.
    const double ahead = nx + std::copysign(LOOK_AHEAD, vx);
    groundInFront |=
        ground.hTop <= hBot && hBot <= ground.hBot && ground.hLft <= ahead && ahead <= ground.hRht;
}

void Carapo::startWalk()
{
    ACTIVE_ANIM_TMRS_DCT.removeItem(SHOW_LEGS_ANIM_TMR);
    setPlayFrame("walkStart");
    setState(ST_WALK);
    stompable = true;
    groundInFront = true;  // it has not looked yet
    if (onGround) {
        vx = facing() * DEFAULT_WALK_SPEED;
    } else {
        vx = -towardPlayer() * DEFAULT_WALK_SPEED;
        vy = 0;
    }
}

void Carapo::checkFrame()
{
    if (cState == ST_FLY)
        loop("wingStart", "wingEnd");
    else
        loop("walkStart", "walkEnd");
}

void Carapo::stomp()
{
    if (harmless())
        return;
    Enemy::stomp();
    // Undoes takeOff's defyGrav and kick's destroyOffScreen, whichever state it was in.
    defyGrav = destroyOffScreen = false;
    if (cState == ST_FLY)
        startWalk();
    else
        withdraw();
}

void Carapo::withdraw()
{
    setState(ST_SHELL);
    setStopFrame("shell");
    stompable = false;
    vx = 0;
    SHELL_TMR_1.start();
}

void Carapo::stir()
{
    if (showsLegs)
        ACTIVE_ANIM_TMRS_DCT.addItem(SHOW_LEGS_ANIM_TMR);
    SHELL_TMR_2.start();
}

void Carapo::animate(AnimClock clock)
{
    Enemy::animate(clock);
    // The picture changes at each tick of 115 ms through both the stirring and the last stage,
    // 1150 ms in all.
    if (clock == SHOW_LEGS_ANIM_TMR && (SHELL_TMR_2.running() || SHELL_TMR_3.running()))
        setStopFrame(shows("shell") ? "shellFeet" : "shell");
}

void Carapo::hitCharacter(Character& character, Side side)
{
    // Kicked first, so the base class already meets a moving shell.
    if (cState == ST_SHELL)
        kick();
    Enemy::hitCharacter(character, side);
}

void Carapo::kick()
{
    // A stun holds the timers that decide the score.
    endStuns();
    // The score has to be read before the timers stop, since kickScore asks which of them is
    // running.
    popScore(kickScore());
    for (ObjectTimer* timer : {&SHELL_TMR_1, &SHELL_TMR_2, &SHELL_TMR_3})
        timer->stop();
    ACTIVE_ANIM_TMRS_DCT.removeItem(SHOW_LEGS_ANIM_TMR);

    setState(ST_KICKED);
    setStopFrame("shell");
    playSound(SoundNames::SFX_GAME_KICK_SHELL);
    // It moves away from the player: with the player at 120 and the shell at 100 it goes left, as
    // it does when the two are equal.
    vx = player->nx >= nx ? -KICK_SPEED_GROUND : KICK_SPEED_GROUND;
    stompable = destroyOffScreen = true;
    numContEnemiesHit = 0;
    NO_HIT_SHELL_TMR.start();
}

int Carapo::kickScore() const
{
    if (SHELL_TMR_3.running())
        return ScoreValue::KICK_SHELL_RIGHT_BEFORE_WALK;
    if (SHELL_TMR_2.running())
        return ScoreValue::KICK_SHELL_WHILE_LEGS_ARE_OUT;
    return player->numContStomps > 0 ? ScoreValue::KICK_SHELL_AFTER_STOMP : ScoreValue::KICK_SHELL_NORMAL;
}

void Carapo::groundOnSide(Ground* ground, Side side)
{
    Enemy::groundOnSide(ground, side);
    if (cState == ST_KICKED)
        playSound(SoundNames::SFX_GAME_HIT_CEILING);
}

void Carapo::hitEnemy(Enemy& other, Side side)
{
    if (cState != ST_KICKED) {
        Enemy::hitEnemy(other, side);
    } else if (!other.dying()) {
        other.die();
        // The first victim of a kick gives 500, the seventh 8000 and the eighth an extra life;
        // kick resets the count.
        popScore(ScoreValue::chainValue(ScoreValue::SHELL_KICK_SEQ, ++numContEnemiesHit));
    }
}

void Carapo::die()
{
    setStopFrame("shell");
    Enemy::die();
}

}
