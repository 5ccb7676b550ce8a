/*
 * Settles the castle when the character touches the axe. If the boss is gone, handOver() gives him
 * the axe at once. Otherwise he is frozen, the chain is removed and a timer breaks the bridge
 * piece by piece, and only then is he released and given the axe. setUpBridge() has to supply at
 * least one piece before that.
 */
#include "pickups/GravokAxe.h"

#include "characters/Character.h"
#include "customClasses/MCAnimator.h"
#include "enemies/Gravok.h"
#include "graphics/Scenery.h"
#include "ground/Ground.h"
#include "level/Level.h"
#include "managers/GameStateManager.h"

namespace drov {
namespace {

constexpr double KILL_BRIDGE_DUR = 75;  // ms for each piece

}

GravokAxe::GravokAxe()
    : Device("GravokAxe"), killBridgeTmr(*this, KILL_BRIDGE_DUR, [this] { breakNextPiece(); })
{
    setPlayFrame("axeStart");
}

void GravokAxe::setUpBridge(Gravok& guard, std::vector<Ground*> pieces, Scenery* bridgeChain)
{
    // From left to right, so that the outer pieces give the boss his limits and breakNextPiece(),
    // which takes from the back, starts at the right end.
    std::ranges::stable_sort(pieces, {}, &Ground::x);
    guard.getXMaxMin(pieces.back()->x, pieces.front()->x);
    boss = &guard;
    bridge.assign(pieces.begin(), pieces.end());
    chain = bridgeChain;
}

// The playing() test comes before the exchange, so a touch refused by it leaves stopHit unset and
// a later one can still count. After that, only the first touch gets through.
void GravokAxe::hitCharacter(Character&, Side)
{
    // A hit in the same pass has frozen the level, and the end of that would return the game to "play".
    if (!gsMngr().playing() || std::exchange(stopHit, true))
        return;
    visible = false;
    if (!boss || boss->dying() || boss->destroyed) {
        handOver();
        return;
    }

    level->freezePlayer();
    boss->breakBridgeStart();
    if (chain)
        level->removeScenery(*chain);
    killBridgeTmr.start();
}

void GravokAxe::breakNextPiece()
{
    bridge.back()->destroy();
    bridge.pop_back();
    playSound(SoundNames::SFX_GAME_BRIDGE_BREAK);
    if (!bridge.empty()) {
        // Started anew for each piece: a bridge of three is gone about 3 * 75 = 225 ms after the
        // touch.
        killBridgeTmr.start();
        return;
    }

    if (boss)
        boss->breakBridgeEnd();
    level->unfreezePlayer();
    handOver();
}

void GravokAxe::handOver()
{
    player->getAxe();
    destroy();
}

void GravokAxe::cleanUp()
{
    Device::cleanUp();
    level->camera.keepPlayerOnRight = true;
}

void GravokAxe::checkFrame()
{
    MCAnimator::wrap(*this, "axeStart", "axeEnd");
}

}
