/*
 * Fires rockets at random intervals towards the side on which the player is.
 */
#include "ground/Canon.h"

#include "characters/Character.h"
#include "enemies/Rocketo.h"
#include "host/Runtime.h"
#include "level/Level.h"
#include "managers/GameStateManager.h"

namespace drov {
namespace {

constexpr int SHOOT_TMR_DUR_MIN = 1000;  // ms
constexpr int SHOOT_TMR_DUR_MAX = 3500;  // ms
constexpr double STOP_SHOOT_DIST = 64;   // px
constexpr int MAX_ROCKETOS = 2;          // of all cannons together

}

Canon::Canon() : Ground("Canon", ""), shootTmr(*this, 0, [this] { fire(); }) {}

void Canon::initiate()
{
    Ground::initiate();
    reload();
}

void Canon::reload()
{
    shootTmr.start(runtime().random.wholeBetween(SHOOT_TMR_DUR_MIN, SHOOT_TMR_DUR_MAX));
}

void Canon::fire()
{
    const double toPlayer = player->nx - hMidX;
    // The list is shared by the cannons, so a third rocket has to wait until one of two has left
    // it. At exactly 64 px the cannon holds fire too.
    if (level->ROKTO_DCT.length() < MAX_ROCKETOS && gsMngr().playing()
        && std::abs(toPlayer) > STOP_SHOOT_DIST)
        level->ROKTO_DCT.addItem(level->spawn<Rocketo>(Point{hMidX, hBot}, toPlayer > 0 ? 1 : -1));
    // Reloads with or without a shot, and draws a new interval for it.
    reload();
}

}
