/*
 * Turns contacts into damage, points and defeat for an enemy. Projectile hits are first queued by
 * hitProj() and take effect in confirmedHitProj(); stomps, star contact and bumps from below act
 * at once. Attacks and projectiles go through takeDamage(), which calls die() when health runs
 * out. die() puts the enemy into ST_DIE, and dying() then keeps later hits from scoring again.
 * Between hits, updateStats() runs checkState() and clears the flags that last for one cycle.
 */
#include "enemies/Enemy.h"

#include "characters/Character.h"
#include "ground/Ground.h"
#include "level/Level.h"
#include "managers/SoundManager.h"
#include "projectiles/Projectile.h"

namespace drov {
namespace {

constexpr double SP_Y_OFFSET = 50;          // px above its head at which points appear
constexpr double DIE_BOOST_X = 100;         // px/s
constexpr double DIE_BOOST_Y = 200;         // px/s
constexpr double MIN_HIT_DELAY = 250;       // ms
constexpr double ATK_STUN_TMR_DUR = 400;    // ms
constexpr double BOOM_STUN_TMR_DUR = 3000;  // ms
constexpr double FLASH_WHITE_TMR_DUR = 30;  // ms

}

Enemy::Enemy(std::string_view clipName, int health, const ScoreValue::EnemyScores& scores)
    : AnimatedObject(clipName, Kind::Enemy), MIN_HIT_DELAY_TMR(*this, MIN_HIT_DELAY), healthLeft(health),
      scores(scores), ATK_STUN_TMR(*this, ATK_STUN_TMR_DUR, [this] { atkStunTmrHandler(); }),
      BOOM_STUN_TMR(*this, BOOM_STUN_TMR_DUR, [this] { stunTmrLsr(); }),
      flashWhiteTmr(*this, FLASH_WHITE_TMR_DUR, [this] { resetColorNextCycle = true; })
{
    dosBot = true;
    ACTIVE_ANIM_TMRS_DCT.addItem(ANIM_FAST_TMR);
}

int Enemy::colorIn(Cell cell, std::initializer_list<std::string_view> words)
{
    // The order of the list decides, not the order in the cell. With {"enemyKrondelGreen",
    // "enemyKrondelBlue"} and a cell that has just the second, the index is 1 and the result 2.
    const auto* found = std::ranges::find_if(words, [&](std::string_view word) { return cell.has(word); });
    if (found == words.end())
        throw CellError(concat('"', cell.text(), "\" names no colour that this enemy comes in"));
    return static_cast<int>(found - words.begin()) + 1;
}

std::string Enemy::convLab(std::string_view pose) const
{
    // Adding to '0' works for single digits only, so colorNum must stay below 10. Pose "swimStart"
    // with colour 3 gives "swimStart_3".
    return colorNum == 0 ? std::string(pose) : concat(pose, '_', static_cast<char>('0' + colorNum));
}

Partners Enemy::partners() const
{
    return {.character = true, .enemies = true, .playerProjectiles = true, .ground = Partners::Grounds::All};
}

void Enemy::updateStats()
{
    AnimatedObject::updateStats();
    if (!dying())
        checkState();
    // The timer of the white flash only sets this flag; the filter goes here, even when the enemy
    // is dying.
    if (std::exchange(resetColorNextCycle, false))
        resetColor();
    touchedWall = false;
}

void Enemy::checkState()
{
    if (vx != 0)
        scaleX = vx > 0 ? 1 : -1;
}

int Enemy::towardPlayer() const
{
    return player->nx > nx ? 1 : -1;
}

void Enemy::groundOnSide(Ground* ground, Side side)
{
    // Two blocks touched in the same cycle would otherwise each call turnAtWall(). updateStats()
    // clears the flag for the next cycle.
    if (!std::exchange(touchedWall, true))
        turnAtWall(*ground, side);
}

void Enemy::hitEnemy(Enemy& other, Side side)
{
    // It turns only when moving towards the other. At vx 65 a contact on the right gives -65,
    // while one on the left leaves 65, since turning would send it back into the other.
    const bool headingForIt = (side == Side::Left && vx < 0) || (side == Side::Right && vx > 0);
    if (headingForIt && !dying() && !other.dying())
        vx = -vx;
}

void Enemy::shiftHit(LevObj& other, Side side, double overlap)
{
    shiftAway(side, overlap);
    // Whatever is not an enemy is cast to Ground unchecked, so partners of other kinds must not
    // reach this method.
    if (other.kind == Kind::Enemy)
        hitEnemy(static_cast<Enemy&>(other), side);
    else
        groundOnSide(&static_cast<Ground&>(other), side);
}

void Enemy::hitCharacter(Character& character, Side side)
{
    if (dying())
        return;
    // The star is tested before the side, so landing on top with it defeats even an enemy that
    // cannot be stomped.
    if (character.starPwr) {
        popScore(scores.star);
        die();
    } else if (side == Side::Top) {
        stomp();
    }
}

void Enemy::stomp()
{
    if (!stompable)
        return;
    playSound(SoundNames::SFX_GAME_STOMP);
    endStuns();
    popScore(stompAward());
}

void Enemy::stompOut()
{
    Enemy::stomp();
    die();
    // die() queues the kick sound and sets a hop, so both can be undone only after it.
    sndMngr().removeStoredSound(SoundNames::SFX_GAME_KICK_SHELL);
    vx = vy = 0;
}

int Enemy::stompAward()
{
    // Read before stompEnemy(), so that this stomp cannot count as the one before it.
    const bool doubleStomp = earnsDoubleStomp && player->stompedEnemyThisCycle;
    if (advancesStompChain)
        player->stompEnemy();
    if (player->numContStomps == 0)
        return scores.stomp;

    const int chain = ScoreValue::chainValue(ScoreValue::STOMP_SEQ, player->numContStomps);
    // Returned before the maximum is taken, so no larger score can replace the extra life.
    if (chain == ScoreValue::EARN_NEW_LIFE_NUM_VAL)
        return chain;
    return std::max({chain, scores.stomp, doubleStomp ? ScoreValue::DOUBLE_STOMP : 0});
}

void Enemy::hitByAttack(int damage)
{
    if (dying() || attackProof)
        return;
    takeDamage(damage);
    // After the character's death everything stands still, and the end of a stun would undo that.
    if (!dying() && !player->dead)
        stunAtk();
}

void Enemy::hitProj(Projectile& projectile)
{
    if (!dying() && !projectile.deliversOwnHits && !projectile.HIT_OBJS_DCT.contains(*this))
        level->collisions.addToProjHitArr(projectile, *this);
}

void Enemy::confirmedHitProj(Projectile& projectile)
{
    if (dying())
        return;
    if (projectile.onlyStuns) {
        stun();
        return;
    }
    // Bulletproof enemies skip the damage and the stun but still confirm the hit to the
    // projectile. A stun set here just before a fatal hit is undone by die().
    if (!bulletProof) {
        if (projectile.enemyStunner)
            stunAtk();
        else if (projectile.enemyWhiteFlasher)
            flashWhite();
        takeDamage(projectile.damageAmt);
    }
    projectile.confirmedHit(*this);
}

void Enemy::takeDamage(int damage)
{
    // Zero is already fatal: health 3 survives a hit of 2 with 1 left, and the next hit of 2
    // brings it to -1.
    healthLeft -= damage;
    if (healthLeft > 0)
        return;
    popScore(scores.attack);
    die();
}

void Enemy::gBounceHit()
{
    if (dying())
        return;
    popScore(scores.below);
    die();
}

void Enemy::popScore(int points)
{
    level->scorePop(points, nx, hTop - SP_Y_OFFSET);
}

void Enemy::die()
{
    if (dying())
        return;
    stopFlashing();
    resetColor();
    ATK_STUN_TMR.stop();
    BOOM_STUN_TMR.stop();
    playSound(SoundNames::SFX_GAME_KICK_SHELL);

    // A frozen enemy has stopUpdate set, and one that defies gravity would not fall, so these are
    // cleared before the hop.
    stopUpdate = defyGrav = stunned = onGround = false;
    stopHit = stopAnim = true;
    ACTIVE_ANIM_TMRS_DCT.clear();
    setState(ST_DIE);
    lockState = true;

    vx = level->waterLevel ? 0 : -towardPlayer() * DIE_BOOST_X;
    vy = -DIE_BOOST_Y;
    // The position is at the feet and y grows downwards. With feet at 400 and a height of 32, ny
    // becomes 368, and the flipped picture covers 368 to 400 as before.
    ny -= height();
    y = ny;
    scaleY = -1;
    setHitPoints();

    // It keeps falling wherever it is, until it is below the stage.
    destroyOffScreen = true;
    stopTimers();
    removeListeners();
}

void Enemy::cleanUp()
{
    AnimatedObject::cleanUp();
    level->CHANGE_COLOR_OBJS_DCT.removeItem(*this);
}

void Enemy::rearm()
{
    // cleanUp() leaves currentlyChangingColor set, so an enemy that was still flashing is listed
    // again here.
    AnimatedObject::rearm();
    if (currentlyChangingColor)
        level->CHANGE_COLOR_OBJS_DCT.addItem(*this);
}

}
