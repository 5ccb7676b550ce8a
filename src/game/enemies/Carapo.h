#pragma once

#include "enemies/Enemy.h"

namespace drov {

/// The hermit crab. A stomp takes its wings, the next sends it into its shell, and a kick sends the shell
/// sliding through everything in its way.
class Carapo : public Enemy {
public:
    static constexpr State ST_WALK = "walk";
    static constexpr State ST_FLY = "fly";
    static constexpr State ST_SHELL = "shell";
    static constexpr State ST_KICKED = "kicked";

    explicit Carapo(Cell cell);

    bool harmless() const override { return cState == ST_SHELL || NO_HIT_SHELL_TMR.running(); }
    bool meetsCornersInAir() const override { return cState == ST_FLY; }
    bool secondRectOnlyTakesAttacks() const override { return true; }
    void lookAtGround(const Ground& ground) override;
    void groundOnSide(Ground* ground, Side side) override;
    void die() override;

protected:
    Carapo(std::string_view clipName, int health, const ScoreValue::EnemyScores& scores);

    bool showsLegs = true;  ///< it gives warning before it comes out of its shell

    void setStats() override;
    void updateStats() override;
    void checkState() override;
    void checkFrame() override;
    void animate(AnimClock clock) override;
    void stomp() override;
    void hitEnemy(Enemy& other, Side side) override;
    void hitCharacter(Character& character, Side side) override;

private:
    enum class Flight { None, Hopping, HorizontalWave, VerticalWave };

    void takeOff();
    void fly();
    void walk();
    void startWalk();

    void withdraw();
    void stir();
    void kick();
    int kickScore() const;

    Flight flight = Flight::None;
    Point center;
    double waveAngle = 0;

    bool red = false;  ///< it turns back at ledges
    bool groundInFront = true;
    bool falling = false;
    int numContEnemiesHit = 0;

    ObjectTimer SHELL_TMR_1;       ///< the shell lies still
    ObjectTimer SHELL_TMR_2;       ///< its legs are out
    ObjectTimer SHELL_TMR_3;       ///< it is about to walk
    ObjectTimer NO_HIT_SHELL_TMR;  ///< it has just been kicked
};

/// The stag beetle: a shelled walker whose iron plates no weapon gets through.
class Beetle final : public Carapo {
public:
    explicit Beetle(Cell cell);
};

}
