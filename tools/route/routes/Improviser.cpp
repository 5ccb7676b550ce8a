/*
 * Picks the buttons for each step of a player that follows the compass but strays at random. The
 * constructor draws a temper from the seed, and choose combines what steer, wantsJump and
 * wantsAttack decide. All of them draw from one generator, so adding, dropping or reordering a
 * draw changes everything the same seed does afterwards.
 */
#include "routes/Improviser.h"

#include "characters/Character.h"
#include "level/Level.h"

namespace drov::route {
namespace {

const Character& player()
{
    return *Level::levelInstance->player;
}

/// For Pelko the attack button is the run button, and is held rather than tapped.
bool runs()
{
    return player().identity.num == Cast::PELKO.num;
}

}

Compass::Place whereabouts()
{
    return {Level::levelInstance->areaStr, {player().x, player().y}};
}

Improviser::Improviser(const Compass& compass, std::uint32_t seed) : compass(compass)
{
    random.seed(seed);
    resolve = random.chance(0.5) ? 0.95 : random.between(0.4, 0.9);
    jumpiness = random.between(0.02, 0.4);
    letGo = random.chance(0.5) ? 0.03 : 0.25;
    fury = random.chance(0.4) ? 0 : random.between(0.1, 0.9);
    patience = random.chance(0.7) ? 0 : random.wholeBetween(1, 25);
}

Buttons Improviser::choose(Buttons held)
{
    const auto when = [](bool wanted, Action action) { return wanted ? button(action) : 0; };
    const Buttons attack = when(wantsAttack(held & button(ACTION_ATTACK)), ACTION_ATTACK);
    // While it waits it may still attack, as that was decided above.
    if (patience-- > 0)
        return attack;
    // A pipe that looks like a detour may be the only way past a wall.
    if (const auto gain = compass.gainByPipe(whereabouts());
        gain && player().onGround && random.chance(*gain > 0 ? 0.5 : 0.1))
        return button(ACTION_DOWN);

    steer();
    const bool climbing = player().cState == Character::ST_VINE || player().cState == "climb";
    return attack | when(direction > 0, ACTION_RIGHT) | when(direction < 0, ACTION_LEFT)
           | when(wantsJump(held & button(ACTION_JUMP)), ACTION_JUMP)
           | when(climbing && random.chance(0.8), ACTION_UP);
}

void Improviser::steer()
{
    if (stepsToGo-- > 0)
        return;
    const int heading = compass.heading(whereabouts());
    // With a resolve of 0.8 it goes on with a chance of 0.8, stands still with 0.11 and turns back
    // with 0.09.
    direction = random.chance(resolve) ? heading : random.chance(0.55) ? 0 : -heading;
    // The direction holds for that many further steps, so a 6 makes seven in all.
    stepsToGo = random.wholeBetween(0, 6);
}

bool Improviser::wantsJump(bool held)
{
    // Alternates press and release, so that a fresh press comes every other step.
    if (player().onSpring)
        return !held;
    // Holds the button while rising, with a chance of letGo at each step to release it early.
    if (held)
        return player().vy < 0 && !random.chance(letGo);
    // In the air some can jump again, off a wall or out of nothing, and one can swim.
    if (!player().onGround)
        return player().vy > -100 && random.chance(0.35);

    const auto [area, feet] = whereabouts();
    // Where the feet will be after one step: a speed of 200 adds 20 px. The ground is probed 6 px
    // behind that point, the wall a tile ahead of it.
    const double next = feet.x + player().vx * Gamepad::STEP / 1000;
    const bool edge = !player().onPlatform && !compass.solidAt(area, {next - direction * 6, feet.y + 8});
    const bool wall = compass.solidAt(area, {next + direction * TILE_SIZE, feet.y - 8});
    return random.chance(edge ? 0.8 : wall ? 0.5 : jumpiness);
}

bool Improviser::wantsAttack(bool held)
{
    return runs() ? fury > 0.3 : !held && random.chance(fury);
}

}
