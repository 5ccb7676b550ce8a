#pragma once

#include "data/ScoreValue.h"
#include "interfaces/IAttackable.h"
#include "level/Cell.h"
#include "main/AnimatedObject.h"

namespace drov {

/// Base of the enemies: health and scores, the ways to be defeated, and the stuns.
class Enemy : public AnimatedObject, public IAttackable {
public:
    static constexpr State ST_DIE = "die";
    static constexpr double DEFAULT_WALK_SPEED = 65;  // px/s

    Enemy(std::string_view clipName, int health, const ScoreValue::EnemyScores& scores);

    bool stompable = false;
    bool bulletProof = false;
    bool attackProof = false;
    bool stunned = false;
    bool sparesSeaFloor = false;  ///< it cannot hurt Pelko while he stands down there

    /// Spaces the hits of a projectile that delivers its own.
    ObjectTimer MIN_HIT_DELAY_TMR;

    bool dying() const { return cState == ST_DIE; }

    /// While it is, the character neither bounces off it nor is hurt by it.
    virtual bool harmless() const { return false; }

    /// It is knocked out: it hops, and falls off the stage upside down.
    virtual void die();

    IAttackable* attackable() override { return this; }
    LevObj& object() override { return *this; }
    int health() const override { return healthLeft; }
    void hitByAttack(int damage) override;
    void confirmedHitProj(Projectile& projectile) override;

    Partners partners() const override;
    void groundOnSide(Ground* ground, Side side) override;
    void shiftHit(LevObj& other, Side side, double overlap) override;
    void gBounceHit() override;
    void cleanUp() override;
    void rearm() override;

    // Stuns and flashing: EnemyStuns.cpp

    /// For the picture only: the next step of the palette, on the flash frame.
    void showFlashing();
    void returnFromFlashFrame();

protected:
    static constexpr double ENEMY_GRAVITY = 1300;  // px/s²
    static constexpr double ENEMY_FALL_MAX = 800;  // px/s

    /// The partners of a kind that passes through the ground and other enemies.
    static constexpr Partners FREE_ROAMING{.character = true, .playerProjectiles = true};

    int healthLeft;
    ScoreValue::EnemyScores scores;

    int colorNum = 0;  ///< 1 to 3, the suffix of its labels; 0 for a kind of one colour
    bool advancesStompChain = true;
    bool earnsDoubleStomp = false;

    ObjectTimer ATK_STUN_TMR;
    ObjectTimer BOOM_STUN_TMR;

    /// The number, from 1, of the first of the words that the cell contains.
    static int colorIn(Cell cell, std::initializer_list<std::string_view> words);

    std::string convLab(std::string_view pose) const override;
    void updateStats() override;
    void checkState() override;
    void animate(AnimClock clock) override;
    void addedLsr() override;
    void groundAbove(Ground& ground) override { stopAtCeiling(ground); }
    void hitEnemy(Enemy& other, Side side) override;
    void hitProj(Projectile& projectile) override;
    void hitCharacter(Character& character, Side side) override;

    /// The sound and the points; what becomes of it is the kind's business.
    virtual void stomp();

    /// The stomp of a kind that it knocks out: it drops straight down, to the sound of the stomp alone.
    void stompOut();

    /// Shows and awards points above its head.
    void popScore(int points);

    /// 1 when the character is to its right, else -1.
    int towardPlayer() const;

    virtual void stunAtk();
    void endStuns();
    void thaw();
    void resetColor() { filter = nullptr; }

private:
    int stompAward();
    void takeDamage(int damage);

    void stun();
    void freeze();
    void atkStunTmrHandler();
    void stunTmrLsr();
    void stopFlashing();
    void flashWhite();

    bool touchedWall = false;
    bool currentlyChangingColor = false;
    bool changeColorThisCycle = false;
    bool resetColorNextCycle = false;
    int changeColorNum = 0;
    int frameUnderFlash = 0;  ///< the frame that its flash frame stands in for, or 0
    std::optional<bool> stopAnimBeforeStun;
    ObjectTimer flashWhiteTmr;
};

}
