/*
 * Tells which keys of an object cell the game knows and which drawing stands for each on a map.
 * The lookup reduces the cell to its key and walks a constant table, so it keeps no state and can
 * be called in any order. A caller gets a pointer into that table, or null for a key that is not
 * listed.
 */
#include "levels/Objects.h"

#include "levels/CellText.h"

#include <algorithm>

namespace drov::pack::levels {

namespace {

// Members left out of a row are empty views: playerStart has neither clip nor label, star has a
// clip but no label. Keys may share a drawing, as fireBarLeft and fireBarRight do, but each key
// should stand here once, because the search stops at the first match.
constexpr ObjectKind KINDS[] = {
    {"enemyTrudgelBrown", "Trudgel", "walkStart_1"},
    {"enemyTrudgelBlue", "Trudgel", "walkStart_2"},
    {"enemyTrudgelGray", "Trudgel", "walkStart_3"},
    {"enemyCarapoGreen", "Carapo", "walkStart_1"},
    {"enemyCarapoRed", "Carapo", "walkStart_2"},
    {"enemyCarapoBlue", "Carapo", "walkStart_3"},
    {"enemyWingedCarapoGreen", "Carapo", "wingStart_1"},
    {"enemyWingedCarapoHorizontalGreen", "Carapo", "wingStart_1"},
    {"enemyWingedCarapoRed", "Carapo", "wingStart_2"},
    {"enemyWingedCarapoBlue", "Carapo", "wingStart_3"},
    {"enemyBeetleBlack", "Beetle", "walkStart_1"},
    {"enemyBeetleBlue", "Beetle", "walkStart_2"},
    {"enemyBeetleGray", "Beetle", "walkStart_3"},
    {"enemyPiranhaGreen", "Piranha", "open_1"},
    {"enemyPiranhaBlue", "Piranha", "open_2"},
    {"enemyGillopRed", "Gillop", "swimStart_1"},
    {"enemyGillopGreen", "Gillop", "swimStart_2"},
    {"enemyGillopGray", "Gillop", "swimStart_3"},
    {"enemyKrondelGreen", "Krondel", "walk-1_1"},
    {"enemyKrondelBlue", "Krondel", "walk-1_2"},
    {"enemyTentrel", "Tentrel"},
    {"enemyGravok", "Gravok"},

    {"coinBrown", "Coin", "coinBrownStart"},
    {"coinBlue", "Coin", "coinBlueStart"},
    {"coinGray", "Coin", "coinGrayStart"},
    {"coinWater", "Coin", "coinWaterStart"},
    {"mushroomRed", "Mushroom", "red"},
    {"mushroomGreenDay", "Mushroom", "greenDay"},
    {"mushroomGreenNight", "Mushroom", "greenNight"},
    {"star", "Star"},
    {"vineTransferStartGreen", "Vine", "green"},
    {"vineTransferStartBlue", "Vine", "blue"},

    {"platform", "Platform"},
    {"platformCloud", "Platform"},
    {"fireBarLeft", "FireBar"},
    {"fireBarRight", "FireBar"},
    {"fireBarLeftLong", "FireBar", "long"},
    {"fireBarRightLong", "FireBar", "long"},
    {"lavaFireBall", "LavaFireBall"},
    {"gravokAxe", "GravokAxe"},

    {"playerStart"},
    {"halfwayPoint"},
    {"levelExit"},
    {"gameStateWatch"},
    {"gravokFireBallStart"},
    {"pipeTransporterGlobalVert"},
    {"pipeTransporterGlobalHorz"},
    {"pipeTransporterGlobalVertEnd"},
    {"vineTransferPit"},
    {"vineEnd"},
    {"teleporterStart"},
    {"teleporterStartOne"},
    {"teleporterCheckPoint"},
    {"teleporterEnd"},
    {"flyingGillopStart"},
    {"flyingGillopEnd"},
    {"nimbrelStart"},
    {"nimbrelEnd"},
    {"spawnRocketoGrayStart"},
    {"spawnRocketoGrayEnd"},
    {"spawnRocketoBlackStart"},
    {"spawnRocketoBlackEnd"},
};

}

const ObjectKind* objectKind(std::string_view cell)
{
    // The key must match whole: platformCloud does not find the row of platform.
    const auto* found = std::ranges::find(KINDS, keyOf(cell), &ObjectKind::key);
    // The rows live as long as the program, so the pointer stays valid and nobody frees it.
    return found != std::end(KINDS) ? found : nullptr;
}

}
