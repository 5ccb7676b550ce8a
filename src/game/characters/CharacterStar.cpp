/*
 * Runs star power through three timers in a row: full strength with fast flashing, slow flashing,
 * then a last phase after the star music has ended. The colours are cycled on playerGraphic, a
 * copy drawn in place of the character. starPwrTmr3Handler ends the effect and can be called early
 * from any phase.
 */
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

void Character::activateStarPwr()
{
    // A second star may arrive in a late phase; the old timers must not end the new one.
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
    // starPwr itself stays on, so protection outlasts the music by the third timer.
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
    // With three palettes the counter runs 0, 1, 2, 3 and back to 0; 0 shows the original colours,
    // 1 to 3 pick entries 0 to 2.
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
