#include "characters/Character.h"

#include "level/Level.h"
#include "managers/SoundManager.h"

namespace drov {
namespace {

constexpr CyclePalettes STAR_COLORS{{
    {0xFF00A800, 0xFFFC9838, 0xFFFFFFFF},
    {0xFFD82800, 0xFFFC9838, 0xFFFFFFFF},
    {0xFF000000, 0xFFC84C0C, 0xFFFCBCB0},
}};

}

void Character::savePose()
{
    hitFrameLabel = currentPose();
    hitStopAnim = stopAnim;
}

void Character::restorePose()
{
    setStopFrame(getLabNum(hitFrameLabel) != 0 ? std::string_view(hitFrameLabel) : "stand");
    stopAnim = hitStopAnim;
}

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
    hitState = cState;
    enterLockedState(ST_POWERING_UP);
    startReplaceColor();
    stopAnim = true;
    freezeGame();
}

void Character::powerUpEnd()
{
    swapPsEnd();
    if (!starPwr)
        endReplaceColor();
    pState = std::min(pState + 1, MAX_PS);
    restorePose();
    leaveLockedState(hitState);
}

void Character::takeDamageStart()
{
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
    pState = pState == a ? b : pState == b ? a : pState;
    if (const std::string pose = currentPose(); getLabNum(pose) != 0)
        setStopFrame(pose);
}

void Character::activateStarPwr()
{
    starPwrTmr2.stop();
    starPwrTmr3.stop();
    starPwrTmr1.start();
    starPwr = starPwrBgmShouldBePlaying = true;
    flashAnimTmr = ANIM_FAST_TMR;
    startReplaceColor();
    sndMngr().starPwrStart();
}

void Character::starPwrTmr1Handler()
{
    starPwrTmr2.start();
    flashAnimTmr = ANIM_SLOW_TMR;
}

void Character::starPwrTmr2Handler()
{
    starPwrTmr3.start();
    starPwrBgmShouldBePlaying = false;
    sndMngr().starPwrEnd();
}

void Character::starPwrTmr3Handler()
{
    for (ObjectTimer* phase : {&starPwrTmr1, &starPwrTmr2, &starPwrTmr3})
        phase->stop();
    starPwr = starPwrBgmShouldBePlaying = false;
    flashAnimTmr = ANIM_FAST_TMR;
    endReplaceColor();
}

void Character::flash()
{
    stepColorCycle(STAR_COLORS);
}

void Character::stepColorCycle(const CyclePalettes& palettes)
{
    starCtr = (starCtr + 1) % static_cast<int>(palettes.size() + 1);
    if (starCtr == 0)
        playerGraphic->useOriginalColors();
    else
        playerGraphic->setColors(keyColors[pState - 1], palettes[starCtr - 1]);
}

void Character::updClone()
{
    playerGraphic->redraw(*this);
    playerGraphic->visible = visible;
    level->addChild(playerGraphic);
}

void Character::endReplaceColor()
{
    replaceColor = false;
    playerGraphic->removeFromParent();
}

void Character::paint(const Compositor& compositor) const
{
    // The copy shows in its place, except of course while the copy is being drawn.
    if (!playerGraphic->parent() || compositor.target == &playerGraphic->image)
        AnimatedObject::paint(compositor);
}

}
