/*
 * Checks devices whose parts lie on different tiles, by collecting the parts with Area::find and
 * comparing their positions. checkDevices runs the checks in turn, and they share nothing but the
 * area. Much rests on find's order, row by row from the top and left to right within a row, which
 * pairs pulley wheels and zones and puts a pole's lowest tile last. An area without a device
 * passes its check.
 */
#include "levels/CellText.h"
#include "levels/Checks.h"

#include <algorithm>
#include <set>

namespace drov::pack::levels {

namespace {

// Rows count from 0 at the top, so of the 15 rows this is the third from the bottom.
constexpr int POLE_FOOT_ROW = 12;

void checkPulleys(const Area& area)
{
    auto hanging = area.find("platform&&");
    std::erase_if(hanging, [&](Spot spot) { return valueOf(area[spot].object, "type") != "pully"; });

    const auto corners = area.find("pullyCorner");
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Spot corner = corners[i];
        const bool inOrder = contains(area[corner].terrain, i % 2 == 0 ? "Left" : "Right");
        // Flipping the lowest bit pairs 0 with 1 and 2 with 3. With three wheels, the last has
        // partner 3, which equals the size and is refused.
        const std::size_t partner = i ^ 1;
        if (!inOrder || partner == corners.size() || corners[partner].row != corner.row)
            throw area.fault(corner, "the pulley wheel has no partner");
        // Each platform is taken off the list by its wheel, so whatever remains after the loop
        // hangs from none.
        const auto below = std::erase_if(
            hanging, [&](Spot spot) { return spot.column == corner.column && spot.row > corner.row; });
        if (below != 1)
            throw area.fault(corner, "a pulley wheel needs one platform below it");
    }
    if (!hanging.empty())
        throw area.fault(hanging[0], "the pulley platform hangs from no wheel");
}

void checkTeleporters(const Area& area)
{
    for (const Spot spot : area.find("teleporter")) {
        const std::string number = valueOf(area[spot].object, "number");
        const auto columnsOf = [&](std::string_view kind) {
            // A set of columns counts a teleporter drawn over several rows of one column once.
            std::set<int> columns;
            for (const Spot other : area.find(kind))
                if (valueOf(area[other].object, "number") == number)
                    columns.insert(other.column);
            return columns.size();
        };
        if (columnsOf("teleporterStart") != 1 || columnsOf("teleporterEnd") != 1)
            throw area.fault(spot, "teleporter " + number + " needs one start column and one end");
    }
}

void checkZone(const Area& area, const std::string& zone, std::size_t most)
{
    // The game pairs starts with ends in the order in which it meets them.
    const auto starts = area.find(zone + "Start");
    const auto ends = area.find(zone + "End");
    for (std::size_t i = 0; i < std::max(starts.size(), ends.size()); ++i) {
        // With unequal numbers, the loop runs on to the end of the longer list and reports the
        // part without a partner.
        const Spot spot = i < starts.size() ? starts[i] : ends[i];
        if (i >= starts.size() || i >= ends.size() || starts[i].column >= ends[i].column)
            throw area.fault(spot, "the " + zone + " zone needs a start and, right of it, an end");
        if (i >= most)
            throw area.fault(spot, "too many " + zone + " zones");
    }
}

void checkExitBeyond(const Area& area, Spot goal, const std::string& name)
{
    const auto exits = area.find("levelExit");
    if (exits.size() != 1 || exits[0].column <= goal.column)
        throw area.fault(goal, "the " + name + " needs one exit to its right");
}

void checkPole(const Area& area)
{
    const auto pole = area.find("flagPole");
    if (pole.empty())
        return;

    const Spot lowest = pole.back();
    if (std::ranges::count(pole, lowest.column, &Spot::column) != std::ssize(pole))
        throw area.fault(lowest, "an area has only one flag pole");
    if (lowest.row + 1 != POLE_FOOT_ROW || !isSolid(area.terrain(lowest.step(0, 1))))
        throw area.fault(lowest, "the flag pole stands on a block in the third row from the bottom");
    // The prefix "flag" also finds the pole's own tiles: a pole of 9 tiles with one flag gives 10.
    if (area.find("flag").size() != pole.size() + 1)
        throw area.fault(lowest, "the flag pole needs one flag");
    checkExitBeyond(area, lowest, "flag pole");
}

void checkAxe(const Area& area)
{
    const auto axes = area.find("gravokAxe");
    if (axes.empty())
        return;

    for (const char* single : {"gravokAxe", "enemyGravok", "bridgeChain"})
        if (area.find(single).size() != 1)
            throw area.fault(axes[0], std::string("an area with an axe needs exactly one ") + single);
    // The loop above has shown that there is exactly one enemyGravok, so index 0 exists.
    if (area.terrain(area.find("enemyGravok")[0].step(0, 1)) != "gravokBridge")
        throw area.fault(axes[0], "an area with an axe needs a bridge under the boss");
    checkExitBeyond(area, axes[0], "axe");
}

}

void checkDevices(const Area& area)
{
    checkPulleys(area);
    checkTeleporters(area);
    checkZone(area, "flyingGillop", 2);
    for (const char* zone : {"nimbrel", "spawnRocketoGray", "spawnRocketoBlack"})
        checkZone(area, zone, 1);
    checkPole(area);
    checkAxe(area);
}

}
