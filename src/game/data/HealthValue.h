/*
 * Holds the health that targets start with, on DamageValue's scale: 125 for a carapo is five hits
 * of 25.
 */
#pragma once

/// Starting health.
namespace drov::HealthValue {

constexpr int BEETLE = 160;
constexpr int TENTREL = 175;
constexpr int GRAVOK_NORMAL = 600;
constexpr int GRAVOK_HAMMER = 900;
constexpr int GILLOP_SWIMMING = 75;
constexpr int GILLOP_FLYING = 50;
constexpr int TRUDGEL = 100;
constexpr int KRONDEL = 200;
constexpr int CARAPO = 125;
constexpr int NIMBREL = 200;
constexpr int PIRANHA = 75;
constexpr int QUILLET = 100;
constexpr int BRICK = 34;

}
