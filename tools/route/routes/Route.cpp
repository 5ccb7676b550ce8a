#include "routes/Route.h"

#include "characters/Character.h"
#include "common/Files.h"
#include "level/Level.h"
#include "managers/StatManager.h"
#include "routes/Search.h"

namespace drov::route {

std::vector<std::string> allLevels()
{
    std::vector<std::string> levels;
    for (int world = 1; world <= StatManager::LAST_WORLD; ++world) {
        for (int level = 1; level <= StatManager::DUNGEON_LEVEL_NUM; ++level)
            levels.push_back(std::to_string(world) + '-' + std::to_string(level));
    }
    return levels;
}

bool reachedGoal()
{
    const Level* level = Level::levelInstance;
    return level && (level->player->cState == Character::ST_FLAG_SLIDE || level->camera.keepPlayerOnRight);
}

std::vector<Route> Route::all()
{
    std::vector<Route> routes;
    for (const std::string& level : allLevels()) {
        for (const CastMember& member : Cast::ALL)
            routes.push_back({level, std::string(member.key)});
    }
    return routes;
}

std::filesystem::path Route::file() const
{
    return std::filesystem::path(DROVANTA_ROUTES) / (name() + ".route");
}

void Route::check(const AssetLibrary&) const
{
    pack::readFile(file());
}

void Route::find(const AssetLibrary& assets, int maxRounds, std::uint32_t seed) const
{
    Harness game(assets);
    game.start(level, character, 1);
    Gamepad pad(game);
    Search(pad).play(maxRounds, seed);
    std::printf("%s %d\n", name().c_str(), statMngr().timeLeft());
}

}
