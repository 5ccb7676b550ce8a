/*
 * A beam whose kind is settled by the shooter's power state when it is fired. The matching row of
 * BEAMS gives its picture, speed, damage and sound, and setDir() starts it at the lens. After that
 * updateStats() measures the flight of a short beam or bends a wave, while a long beam just flies
 * on. Ground and confirmed hits lead to blowUp(), and cleanUp() takes the shot off the shooter's
 * list.
 */
#include "projectiles/OrvaneShot.h"

#include "characters/Orvane.h"
#include "data/DamageValue.h"
#include "enemies/Enemy.h"
#include "ground/Ground.h"

namespace drov {
namespace {

struct Beam {
    std::string_view frame;
    double speed;  ///< px/s
    int damage;
    std::string_view sound;
};

// The rows must keep the order of ShotType, as both are picked by the power state less one: state
// 2 gives index 1, the long beam.
constexpr std::array<Beam, Character::MAX_PS> BEAMS{{
    {"short", 500, DamageValue::ORVANE_SHORT_BEAM, SoundNames::SFX_ORVANE_SHORT_BEAM},
    {"long", 500, DamageValue::ORVANE_LONG_BEAM, SoundNames::SFX_ORVANE_LONG_BEAM},
    {"wave", 400, DamageValue::ORVANE_WAVE_BEAM, SoundNames::SFX_ORVANE_WAVE_BEAM},
}};

// Where the lens is, in px ahead of and above the shooter's feet.
constexpr Point LENS_UP{4, 72};
constexpr Point LENS_ON_GROUND{25, 44};
constexpr Point LENS_IN_AIR{25, 30};

constexpr double SHORT_BEAM_RANGE = 100;  // px
constexpr double WAVE_AMPLITUDE = 30;     // px
constexpr double WAVE_SPEED = 25;         // rad/s
constexpr double POINTING_UP = 270;       // degrees

}

OrvaneShot::OrvaneShot(Orvane& shooter)
    : Projectile("OrvaneShot", Origin::Player), shooter(&shooter), shotType(ShotType{shooter.pState - 1}),
      shootingUp(shooter.upBtn)
{
    const Beam& beam = BEAMS.at(shooter.pState - 1);
    setStopFrame(beam.frame);
    damageAmt = beam.damage;
    enemyStunner = defyGrav = true;
    // The flag lives on the shooter so that it outlasts the shot. Flipping it each time makes
    // successive waves swing to opposite sides.
    if (shotType == ShotType::WaveBeam)
        mirrored = shooter.invertedWaveBeam = !shooter.invertedWaveBeam;
    setDir(beam.speed);
    playSound(beam.sound);
}

void OrvaneShot::setDir(double speed)
{
    const Point lens = shootingUp ? LENS_UP : player->onGround ? LENS_ON_GROUND : LENS_IN_AIR;
    start = {player->x + player->scaleX * lens.x, player->y - lens.y};
    moveTo(start.x, start.y);
    if (shootingUp) {
        vy = -speed;
        rotation = POINTING_UP;
    } else {
        scaleX = player->scaleX;
        vx = facing() * speed;
    }
}

Partners OrvaneShot::partners() const
{
    using enum Partners::Grounds;
    return {.enemies = true, .ground = shotType == ShotType::WaveBeam ? Bricks : All};
}

void OrvaneShot::updateStats()
{
    Projectile::updateStats();
    if (shotType == ShotType::ShortBeam) {
        // At 500 px/s the short beam is gone after about 0.2 s.
        distanceFlown += std::hypot(vx, vy) * dt;
        if (distanceFlown >= SHORT_BEAM_RANGE)
            destroy();
    } else if (shotType == ShotType::WaveBeam) {
        // The swing is measured from the start line and not added to the last position, so it
        // cannot drift. It begins at 0, at the lens, and a full wave takes 2π / 25, or about 0.25
        // s, in which the beam flies some 100 px.
        const double swing = WAVE_AMPLITUDE * std::sin(waveAngle);
        if (shootingUp)
            nx = start.x + swing;
        else
            ny = start.y + swing;
        waveAngle += (mirrored ? WAVE_SPEED : -WAVE_SPEED) * dt;
    }
}

void OrvaneShot::hitGround(Ground& ground, Side)
{
    // A block that can still take a hit confirms it first.
    if (ground.type != Ground::Type::Brick || ground.disabled)
        blowUp();
}

void OrvaneShot::confirmedHit(IAttackable& target)
{
    blowUp();
    if (const auto* enemy = target.object().as<Enemy>(); enemy && enemy->health() > 0)
        playSound(enemy->bulletProof ? SoundNames::SFX_ORVANE_BULLET_PROOF
                                     : SoundNames::SFX_ORVANE_HIT_ENEMY);
}

void OrvaneShot::blowUp()
{
    if (stopHit)
        return;
    // The burst picture has to be the frame right after the beam's own.
    gotoAndStop(currentFrame() + 1);
    burst();
}

void OrvaneShot::cleanUp()
{
    Projectile::cleanUp();
    if (shooter)
        shooter->BULLET_DCT.removeItem(*this);
}

}
