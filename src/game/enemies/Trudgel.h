#pragma once

#include "enemies/Enemy.h"

namespace drov {

/// The walking cobblestone. It trudges on, off any ledge, until a stomp flattens it.
class Trudgel : public Enemy {
public:
    explicit Trudgel(Cell cell);

    void die() override;

protected:
    Trudgel(std::string_view clipName, int health, const ScoreValue::EnemyScores& scores);

    void setStats() override;
    void checkFrame() override;
    void stomp() override;
};

}
