/*
 * Runs growing and taking damage as two-part sequences. The start saves pose and state, locks the
 * character and freezes the level; when freezeTmr ends, freezeTmrLsr picks the matching end by
 * cState, which restores them.
 */
#include "characters/Character.h"

#include "level/Level.h"

namespace drov {

void Character::freezeGame()
{
    freezeTmr.restart();
    level->freezeGame();
}

void Character::freezeTmrLsr()
{
    level->unfreezeGame();
    if (cState == ST_TAKE_DAMAGE)
        takeDamageEnd();
    else if (cState == ST_POWERING_UP)
        powerUpEnd();
}

void Character::powerUpStart()
{
    if (pState == MAX_PS)
        return;
    savePose();
    // Must be read before enterLockedState replaces cState, since powerUpEnd returns to it.
    hitState = cState;
    enterLockedState(ST_POWERING_UP);
    startReplaceColor();
    stopAnim = true;
    freezeGame();
}

void Character::powerUpEnd()
{
    // Settles any flicker first, so the step up counts from the real power state.
    swapPsEnd();
    if (!starPwr)
        endReplaceColor();
    pState = std::min(pState + 1, MAX_PS);
    restorePose();
    leaveLockedState(hitState);
}

void Character::takeDamageStart()
{
    // At the lowest power a hit kills, without a freeze.
    if (pState == DEF_PS) {
        die();
        return;
    }
    playSound(SoundNames::SFX_GAME_PIPE);
    freezeGame();
    hitState = cState;
    enterLockedState(ST_TAKE_DAMAGE);
    hitAnimation();
    swapPsStart(pState, DEF_PS);
}

void Character::hitAnimation()
{
    savePose();
    stopAnim = true;
}

void Character::takeDamageEnd()
{
    swapPsEnd();
    pState = DEF_PS;
    restorePose();
    leaveLockedState(hitState);
    startInvulnerability();
}

void Character::startInvulnerability()
{
    takeNoDamage = true;
    alpha = TD_ALPHA;
    noDamageTmr.start();
}

void Character::swapPsStart(int a, int b)
{
    storedPState = settledPState();
    swapPair = {a, b};
}

void Character::swapPsEnd()
{
    pState = settledPState();
    swapPair.reset();
}

void Character::swapPs()
{
    const auto [a, b] = *swapPair;
    // With the pair {3, 1}, 3 becomes 1 and 1 becomes 3; another value stays.
    pState = pState == a ? b : pState == b ? a : pState;
    if (const std::string pose = currentPose(); getLabNum(pose) != 0)
        setStopFrame(pose);
}

}
