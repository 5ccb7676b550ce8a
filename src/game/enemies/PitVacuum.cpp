#include "enemies/PitVacuum.h"

#include "characters/Pelko.h"

namespace drov {
namespace {

constexpr double HORZ_PULL = 400;  // px/s²
constexpr double VERT_PULL = 600;  // px/s²

}

PitVacuum::PitVacuum() : Enemy("PitVacuum", 0, {})
{
    defyGrav = stopHit = stopAnim = true;
}

void PitVacuum::setUpPitVacs(std::span<PitVacuum* const> vacuums)
{
    while (!vacuums.empty()) {
        std::size_t cells = 1;
        while (cells < vacuums.size() && vacuums[cells]->x - vacuums[cells - 1]->x <= TILE_SIZE)
            ++cells;

        const auto pit = vacuums.first(cells);
        const double middle = (pit.front()->x + pit.back()->x) / 2;
        for (PitVacuum* vacuum : pit)
            vacuum->dir = vacuum->x == middle ? 0 : vacuum->x < middle ? 1 : -1;
        vacuums = vacuums.subspan(cells);
    }
}

void PitVacuum::updateStats()
{
    Enemy::updateStats();
    // The others cannot swim, and would never get out again.
    if (!player->is<Pelko>())
        return;
    player->setHitPoints();
    if (player->hRht < hLft || player->hLft > hRht)
        return;

    // Over several cells at once the swimmer is still pulled only once in each direction.
    if (dir != 0 && !std::exchange(dir < 0 ? player->pulledLeft : player->pulledRight, true))
        player->vx += dir * HORZ_PULL * dt;
    if (!std::exchange(player->pulledDown, true))
        player->vy += VERT_PULL * dt;
}

}
