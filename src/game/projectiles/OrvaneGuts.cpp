/*
 * Each piece takes its height, launch and gravity from a table by its number, flies off sideways
 * and is destroyed when it has gone RANGE px.
 */
#include "projectiles/OrvaneGuts.h"

#include "characters/Character.h"
#include "utils/Strings.h"

namespace drov {
namespace {

struct Flight {
    double height;   ///< px above Orvane's feet
    double vy;       ///< px/s
    double gravity;  ///< px/s²
};

constexpr std::array<Flight, 3> FLIGHTS{{{48, -200, 500}, {30, -200, 350}, {12, -100, 150}}};
constexpr double X_OFFSET = 10;  // px
constexpr double X_SPEED = 150;  // px/s
constexpr double RANGE = 100;    // px sideways

}

OrvaneGuts::OrvaneGuts(int number) : Projectile("OrvaneGuts", Origin::Neutral), number(number)
{
    // Both sides share the three rows. Number 5 gives (5 - 1) % 3 = 1, the second row, and being
    // above 3 it goes left: with the player at x = 200 it starts at 190 and ends past 90.
    const Flight& flight = FLIGHTS[(number - 1) % FLIGHTS.size()];
    const int direction = number <= std::ssize(FLIGHTS) ? 1 : -1;
    mainAnimTmr = ANIM_FAST_TMR;
    setPlayFrame("start");
    moveTo(player->x + direction * X_OFFSET, player->y - flight.height);
    vx = direction * X_SPEED;
    vy = flight.vy;
    gravity = flight.gravity;
    endX = std::trunc(x + direction * RANGE);
}

std::string OrvaneGuts::convLab(std::string_view pose) const
{
    return concat(pose, '_', std::to_string(number));
}

void OrvaneGuts::updateStats()
{
    Projectile::updateStats();
    if (vx > 0 ? x > endX : x < endX)
        destroy();
}

}
