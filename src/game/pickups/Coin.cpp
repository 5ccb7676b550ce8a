/*
 * Loops a coin between two labelled frames of its clip, and replaces it with a FlyingCoin when
 * gBounceHit() is called.
 */
#include "pickups/Coin.h"

#include "level/Level.h"
#include "managers/EventManager.h"
#include "projectiles/Effects.h"

namespace drov {

Coin::Coin(Cell cell) : Pickup("Coin"), endFrame(frameOf(concat(cell.name(), "End")))
{
    gotoAndStop(concat(cell.name(), "Start"));
    // Read back from the frame just reached, so it has to follow the jump to the start label.
    startFrame = currentFrame();
    defyGrav = boomerangGrabbable = animatesOffScreen = true;
}

void Coin::checkFrame()
{
    if (currentFrame() == endFrame)
        gotoAndStop(startFrame);
}

void Coin::gBounceHit()
{
    destroy();
    level->addToLevel(FlyingCoin::inPlaceOf(*this));
    eventMngr().getCoin();
}

}
