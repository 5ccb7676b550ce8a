/*
 * Holds an enemy still and makes it flash. Two stuns share freeze() and thaw(): stunAtk() flashes
 * the enemy and freezes it only if the character's attacks do so, while stun() freezes it without
 * flashing. When one timer ends while the other is running, the thaw is left to the other. The
 * flashing is split between clock and picture: animate() notes that a step is due, showFlashing()
 * applies it and swaps in the flash frame, and returnFromFlashFrame() puts the real frame back.
 */
#include "enemies/Enemy.h"

#include "characters/Character.h"
#include "level/Level.h"

namespace drov {
namespace {

constexpr std::string_view FLASH_SUFFIX = "_flash";

/// Maps pure red, green and blue, the only colours of a flash frame, to three others.
constexpr ColorMatrix mapping(Argb red, Argb green, Argb blue)
{
    // Scales one 8-bit channel to 0 to 1. For 0xFF9600, red is 255 / 255 = 1, green 150 / 255 =
    // 0.59 and blue 0.
    const auto weight = [](Argb color, int shift) { return (color >> shift & 0xFF) / 255.0; };
    ColorMatrix matrix{};
    // Each row makes one output channel, with shifts 16, 8 and 0 for red, green and blue. Columns
    // 0 to 2 weigh the three source colours.
    for (int row = 0; row < 3; ++row) {
        const int shift = 16 - 8 * row;
        matrix.weights[row * 5] = weight(red, shift);
        matrix.weights[row * 5 + 1] = weight(green, shift);
        matrix.weights[row * 5 + 2] = weight(blue, shift);
    }
    // Row 3, column 3 passes alpha through unchanged.
    matrix.weights[18] = 1;
    return matrix;
}

/// The steps of the flashing that follow the enemy's own colours.
constexpr std::array FLASH_PALETTES{mapping(0xFF9600, 0xFFFEA1, 0xB70000),
                                    mapping(0xFF0000, 0xFFFFFF, 0x008603),
                                    mapping(0x0074C5, 0xB4C5FF, 0x000000)};

// The colour rows ignore the source and use just the constant in their fifth column, so the shape
// is filled with one colour while its alpha is kept.
constexpr ColorMatrix WHITE_FLASH{{0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 180, 0, 0, 0, 1, 0}};

}

void Enemy::stunAtk()
{
    if (player->attacksFreezeEnemies()) {
        // freeze() stops the timers, the running boomerang stun included, so that one has to be
        // released again or it would not run out.
        const bool heldByBoomerang = BOOM_STUN_TMR.running();
        freeze();
        if (heldByBoomerang)
            BOOM_STUN_TMR.release(ObjectTimer::Holder::Owner);
    }
    ATK_STUN_TMR.start();
    ACTIVE_ANIM_TMRS_DCT.addItem(ANIM_FAST_TMR);
    level->CHANGE_COLOR_OBJS_DCT.addItem(*this);
    currentlyChangingColor = true;
}

void Enemy::atkStunTmrHandler()
{
    ATK_STUN_TMR.stop();
    resetColor();
    stopFlashing();
    // The fast clock was added for the flashing. It stays if the enemy's own animation runs on it.
    if (mainAnimTmr != ANIM_FAST_TMR)
        ACTIVE_ANIM_TMRS_DCT.removeItem(ANIM_FAST_TMR);
    if (!BOOM_STUN_TMR.running())
        thaw();
}

void Enemy::stun()
{
    freeze();
    // Started after freeze(), whose stopTimers() would otherwise hold this timer too.
    BOOM_STUN_TMR.start();
    resetColor();
    stopFlashing();
}

void Enemy::stunTmrLsr()
{
    BOOM_STUN_TMR.stop();
    if (ATK_STUN_TMR.running())
        return;
    resetColor();
    thaw();
}

void Enemy::endStuns()
{
    if (BOOM_STUN_TMR.running())
        stunTmrLsr();
    // With both stuns running, the first handler leaves the thaw to this one, which finds the
    // boomerang timer stopped and thaws.
    if (ATK_STUN_TMR.running())
        atkStunTmrHandler();
    resetColor();
    stopFlashing();
    stunned = false;
}

void Enemy::freeze()
{
    // Saved on the first freeze only. A second one would store the true set by the first, and the
    // animation would not resume after the thaw.
    if (!stopAnimBeforeStun)
        stopAnimBeforeStun = stopAnim;
    stunned = stopAnim = stopUpdate = true;
    stopTimers();
}

void Enemy::thaw()
{
    // One that only flashed has nothing to return to.
    if (stopAnimBeforeStun)
        stopAnim = *std::exchange(stopAnimBeforeStun, std::nullopt);
    stunned = stopUpdate = false;
    resumeTimers();
}

void Enemy::addedLsr()
{
    AnimatedObject::addedLsr();
    if (!stunned)
        return;
    // Back in view, only its stuns go on.
    stopTimers();
    ATK_STUN_TMR.release(ObjectTimer::Holder::Owner);
    BOOM_STUN_TMR.release(ObjectTimer::Holder::Owner);
}

void Enemy::animate(AnimClock clock)
{
    AnimatedObject::animate(clock);
    if (clock == ANIM_FAST_TMR && currentlyChangingColor)
        changeColorThisCycle = true;
}

void Enemy::showFlashing()
{
    const bool nextStep = std::exchange(changeColorThisCycle, false);
    if (!ATK_STUN_TMR.running())
        return;
    // Three palettes and the enemy's own colours make four steps: 0, 1, 2, 3, then 0 again.
    if (nextStep)
        changeColorNum = (changeColorNum + 1) % static_cast<int>(FLASH_PALETTES.size() + 1);

    if (changeColorNum == 0) {
        resetColor();
        return;
    }
    filter = &FLASH_PALETTES[changeColorNum - 1];
    // Zero means that the real frame is showing, so a flash frame is never stored as the one to
    // return to. Label "walk-1_2" leads to "walk-1_flash".
    if (frameUnderFlash == 0) {
        frameUnderFlash = currentFrame();
        gotoAndStop(concat(before(currentLabel(), "_"), FLASH_SUFFIX));
    }
}

void Enemy::returnFromFlashFrame()
{
    const int frame = std::exchange(frameUnderFlash, 0);
    // A timer may have chosen another pose since the last picture.
    if (frame != 0 && currentLabel().ends_with(FLASH_SUFFIX))
        gotoAndStop(frame);
}

void Enemy::stopFlashing()
{
    currentlyChangingColor = changeColorThisCycle = false;
    level->CHANGE_COLOR_OBJS_DCT.removeItem(*this);
    returnFromFlashFrame();
}

void Enemy::flashWhite()
{
    filter = &WHITE_FLASH;
    flashWhiteTmr.start();
}

}
