#pragma once

#include "level/EnemySpawner.h"

namespace drov {

/// Sends rockets in from the right, one at a time, at about the character's height.
class RocketoSpawner final : public EnemySpawner {
public:
    RocketoSpawner(double startX, double endX, std::string_view color);

    void updateSpawner() override;
    void rocketoDestroyed() { RESPAWN_DELAY_TMR.start(); }

private:
    void launch();

    const std::string_view color;
    ObjectTimer RESPAWN_DELAY_TMR;
};

/// Keeps one cloud rider over the character: the first at once, each later one after a respite.
class NimbrelSpawner final : public EnemySpawner {
public:
    NimbrelSpawner(double startX, double endX);

    void updateSpawner() override;

private:
    bool wanted() const { return inSpawnZone && ENEMY_DCT.empty(); }
    void launch();

    bool spawnedFirst = false;
    ObjectTimer spawnDelTmr;
};

/// Keeps a few fish leaping.
class FlyingGillopSpawner final : public EnemySpawner {
public:
    FlyingGillopSpawner(double startX, double endX);

    void updateSpawner() override;

private:
    bool wanted() const;
    void launch();

    ObjectTimer SPWN_DEL_TMR;
};

}
