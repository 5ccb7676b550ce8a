/*
 * Sets how much health each weapon's hit takes, on the same scale as the starting values in
 * HealthValue: 25 leaves 9 of a brick's 34, while 34 takes all of it.
 */
#pragma once

/// The health that one hit of a weapon takes.
namespace drov::DamageValue {

constexpr int DUSKO_NORMAL_SHOT = 25;
constexpr int DUSKO_MACHINE_GUN = 30;
constexpr int DUSKO_SPREAD = 30;

constexpr int TAVRIN_SWORD_1 = 34;
constexpr int TAVRIN_SWORD_2 = 50;
constexpr int TAVRIN_SWORD_3 = 75;
constexpr int TAVRIN_SHOOTING_SWORD = 50;

// More than any starting health in HealthValue but Gravok's two.
constexpr int PELKO_FIRE_BALL = 250;

constexpr int ZINTAR_SHOT_NORMAL = 25;
constexpr int ZINTAR_WEAK_CHARGE_NORMAL = 50;
constexpr int ZINTAR_FULL_CHARGE_NORMAL = 75;
constexpr int ZINTAR_SHOT_FIRE = 34;
// Fire adds nothing to the weak charge, which is 50 either way.
constexpr int ZINTAR_WEAK_CHARGE_FIRE = 50;
constexpr int ZINTAR_FULL_CHARGE_FIRE = 100;

constexpr int JUROK_SWORD_1 = 40;
constexpr int JUROK_SWORD_2 = 50;
constexpr int JUROK_SWORD_3 = 60;
constexpr int JUROK_STAR_SMALL = 25;
constexpr int JUROK_STAR_BIG = 40;

constexpr int ORVANE_SHORT_BEAM = 40;
constexpr int ORVANE_LONG_BEAM = 40;
constexpr int ORVANE_WAVE_BEAM = 40;
constexpr int ORVANE_BOMB = 100;

constexpr int MORLAC_SHORT_WHIP = 34;
constexpr int MORLAC_MORNING_STAR = 50;
constexpr int MORLAC_FLAME_WHIP = 80;
constexpr int MORLAC_AXE = 60;

}
