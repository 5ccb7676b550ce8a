/*
 * Turns the text of a grid cell into a new game object by searching a table of words and factory
 * functions. Terrain cells and object cells have separate tables, and enemies have a third that is
 * reached through the object table. Blank cells and cells that match no row give null. Placing and
 * registering the result is left to the caller.
 */
#include "level/CellTables.h"

#include "enemies/Carapo.h"
#include "enemies/Gillop.h"
#include "enemies/Gravok.h"
#include "enemies/Krondel.h"
#include "enemies/Piranha.h"
#include "enemies/Tentrel.h"
#include "enemies/Trudgel.h"
#include "ground/Canon.h"
#include "ground/GravokBridge.h"
#include "ground/ItemBlock.h"
#include "ground/SpringObj.h"
#include "pickups/Coin.h"
#include "pickups/GravokAxe.h"
#include "pickups/PipeTransporter.h"
#include "pickups/Vine.h"
#include "projectiles/FireBar.h"
#include "projectiles/LavaFireBall.h"

namespace drov {
namespace {

/// The first row whose word a cell contains decides what it builds.
template <typename Base>
struct Row {
    std::string_view word;
    std::shared_ptr<Base> (*make)(Cell);
};

template <typename Base, typename T>
std::shared_ptr<Base> build([[maybe_unused]] Cell cell)
{
    // A type that can be built from a Cell is handed the whole text, properties included; the
    // others are made without arguments, so one table can hold both sorts.
    if constexpr (std::is_constructible_v<T, Cell>)
        return create<T>(cell);
    else
        return create<T>();
}

template <typename Base, std::size_t N>
std::shared_ptr<Base> lookUp(const Row<Base> (&table)[N], Cell cell)
{
    if (cell.blank())
        return nullptr;
    // The word may stand anywhere in the text, even in a property, so a new row can catch cells
    // that used to reach a later one.
    const auto* row = std::ranges::find_if(table, [&](const Row<Base>& r) { return cell.has(r.word); });
    return row == std::end(table) ? nullptr : row->make(cell);
}

template <typename T>
constexpr auto solid = build<Ground, T>;

template <typename T>
constexpr auto object = build<AnimatedObject, T>;

/// Of a cannon only the top fires; the segments under it are plain tiles.
std::shared_ptr<Ground> tile(Cell cell)
{
    // "Canon" has no row of its own, so a cannon gets here only if its cell also contains one of
    // the plain words.
    return cell.has("Canon") && !cell.has("Segment") ? solid<Canon>(cell) : solid<Ground>(cell);
}

// Rows are tried from the top: a cell with both "ground" and "pipe" becomes a tile, not a Pipe.
constexpr Row<Ground> TERRAIN[] = {
    {"ground", tile},
    {"block", tile},
    {"cloudFace", tile},
    {"platform", tile},
    {"box", tile},
    {"pipe", solid<Pipe>},
    {"brick", solid<Brick>},
    {"itemBlock", solid<ItemBlock>},
    {"gravokBridge", solid<GravokBridge>},
    {"spring", solid<SpringObj>},
};

constexpr Row<AnimatedObject> ENEMIES[] = {
    {"Trudgel", object<Trudgel>}, {"Carapo", object<Carapo>},         {"Piranha", object<Piranha>},
    {"Beetle", object<Beetle>},   {"Gillop", object<SwimmingGillop>}, {"Tentrel", object<Tentrel>},
    {"Krondel", object<Krondel>}, {"Gravok", object<Gravok>},
};

constexpr Row<AnimatedObject> OBJECTS[] = {
    {"coin", object<Coin>},
    {"fireBar", object<FireBar>},
    {"gravokAxe", object<GravokAxe>},
    {"lavaFireBall", object<LavaFireBall>},

    {"enemy", [](Cell cell) { return lookUp(ENEMIES, cell); }},
    {"vineTransferStart", object<Vine>},
    {"vineEnd", object<PipeTransporter>},
    {"levelExit", object<LevelExit>},
    {"pipeTransporter", object<PipeTransporter>},
};

}

std::shared_ptr<Ground> makeGround(Cell terrain)
{
    return lookUp(TERRAIN, terrain);
}

std::shared_ptr<AnimatedObject> makeObject(Cell object)
{
    return lookUp(OBJECTS, object);
}

}
