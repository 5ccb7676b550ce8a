/*
 * Gathers the managers' figures, the level's objects and the host's notes into one JSON object.
 * Without a level the report keeps its keys, with null for the player, an empty list of objects
 * and a scroll of 0. The ordered JSON type keeps the keys in the order written here.
 */
#include "harness/StateReport.h"

#include "characters/Character.h"
#include "ground/Platform.h"
#include "harness/Harness.h"
#include "level/Level.h"
#include "managers/GameStateManager.h"
#include "managers/SoundManager.h"
#include "managers/StatManager.h"
#include "messageBoxes/MessageBox.h"

#include <cxxabi.h>
#include <nlohmann/json.hpp>

namespace drov {
namespace {

using Json = nlohmann::ordered_json;

Json orNull(std::string_view text)
{
    return text.empty() ? Json() : Json(text);
}

std::string classOf(const LevObj& object)
{
    // The demangled name is allocated with malloc, so it is released with `free`.
    const std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = full.get();
    // The text after the last colon is kept: "drov::Platform" gives "Platform". Without a colon
    // `rfind` gives npos, which plus one is 0, so the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

Json describe(const LevObj& object)
{
    return {{"class", classOf(object)},
            {"x", object.x},
            {"y", object.y},
            {"state", object.cState},
            {"label", object.currentLabel()}};
}

Json describePlayer(const Character& player)
{
    Json json = describe(player);
    json.update(
        {{"vx", player.vx}, {"vy", player.vy}, {"power", player.pState}, {"onGround", player.onGround}});
    return json;
}

Json describeObjects(const Level& level)
{
    // Made an array at once, because a default Json is null and a level without objects must give
    // [].
    Json objects = Json::array();
    for (const AnimatedObject& object : level.AO_DCT) {
        // Characters are left out of the list; the player has a key of its own.
        if (object.kind != LevObj::Kind::Character)
            objects.push_back(describe(object));
    }
    for (const Platform& platform : level.platVec)
        objects.push_back(describe(platform));
    return objects;
}

}

std::string reportState(Harness& harness)
{
    const Level* level = Level::levelInstance;
    const Json state{
        {"gameState", gsMngr().gameState()},
        {"level", statMngr().curLev},
        {"score", statMngr().score()},
        {"coins", statMngr().numCoins()},
        {"lives", statMngr().numLives()},
        {"time", statMngr().timeLeft()},
        {"scroll", level ? level->camera.scroll() : 0},
        {"player", level && level->player ? describePlayer(*level->player) : Json()},
        {"objects", level ? describeObjects(*level) : Json::array()},
        {"box", MessageBox::activeInstance ? Json(MessageBox::activeInstance->text()) : Json()},
        {"music", orNull(sndMngr().bgmName())},
        {"sounds", std::exchange(harness.sounds, {})},
        {"dialog", orNull(harness.host.dialog())},
        {"pages", std::exchange(harness.host.pages, {})},
    };
    return state.dump();
}

}
