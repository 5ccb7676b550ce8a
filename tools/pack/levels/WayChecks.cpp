/*
 * Checks that a player can arrive in, move between and finish the areas of a level. Each area is
 * first tested for its start and landing places, then each of its transfers is followed to an area
 * of the same level or to another level. After that come the rules that need the whole level: the
 * halfway point, the goal, and that something leads to each further area. Nothing is changed, and
 * the first broken rule is thrown as an error with its place.
 */
#include "levels/CellText.h"
#include "levels/Checks.h"

#include <algorithm>

namespace drov::pack::levels {

namespace {

constexpr std::string_view PIPE_ARRIVAL = "pipeTransporterGlobalVertEnd";

/// The tallest characters are two tiles high.
void checkRoomToStand(const Area& area, Spot feet, const std::string& place)
{
    // Rows count downwards, so the step of -1 is the tile for the head.
    if (isSolid(area.terrain(feet)) || isSolid(area.terrain(feet.step(0, -1))))
        throw area.fault(feet, "there is no room to stand at the " + place);
}

void checkArrivals(const Area& area)
{
    const auto starts = area.find("playerStart");
    if (starts.empty())
        throw SourceError(area.where, "the area has no start");
    if (starts.size() > 1)
        throw area.fault(starts[1], "the area has a second start");
    checkRoomToStand(area, starts[0], "start");

    for (const Spot marker : area.find("vineEnd"))
        checkRoomToStand(area, marker, "landing");
    // The marker sits on the left half of the lip, and the player stands on top of it. A lip at
    // column 10, row 12 therefore needs columns 10 and 11 free in rows 11 and 10.
    for (const Spot lip : area.find(PIPE_ARRIVAL))
        for (const int half : {0, 1})
            checkRoomToStand(area, lip.step(half, -1), "pipe");
}

bool isEnteredByVine(const Area& area)
{
    // Only a vine start in a blank tile counts; one whose cell also has terrain, such as a block,
    // does not.
    return std::ranges::any_of(area.find("vineTransferStart"),
                               [&](Spot spot) { return area.terrain(spot) == BLANK_CELL; });
}

void checkHalfway(const Level& level)
{
    int count = 0;
    for (const Area& area : level.areas)
        for (const Spot point : area.find("halfwayPoint")) {
            // The count runs on across the areas, so two points are refused even when each has an
            // area to itself.
            if (++count > 1)
                throw area.fault(point, "the level has a second halfway point");
            // A life that begins there has no area to return to, and does not begin with a climb or a walk.
            if (!area.find("vineTransferPit").empty() || !area.find("gameStateWatch").empty()
                || isEnteredByVine(area))
                throw area.fault(point, "the halfway point is in an area in which a life cannot begin");
            const std::string_view floor = area.terrain(point.step(0, 1));
            // A floor marked charVert is refused although it may be solid.
            if (!isSolid(floor) || contains(floor, "&&charVert"))
                throw area.fault(point, "the halfway point has no floor under it");
            checkRoomToStand(area, point, "halfway point");
        }
}

std::vector<Spot> transfersOf(const Area& area)
{
    auto spots = area.spots();
    std::erase_if(spots, [&](Spot spot) { return !contains(area[spot].object, "&&pTransDest="); });
    return spots;
}

bool leadsTo(const Area& from, const Area& to)
{
    // A destination that names a level does not match here, only the letter of an area.
    return std::ranges::any_of(
        transfersOf(from), [&](Spot spot) { return valueOf(from[spot].object, "pTransDest") == to.letter; });
}

void checkTransfer(const Area& area, Spot spot, const Area& target)
{
    const std::string& cell = area[spot].object;
    // The game looks for the landing only in an area that the player has been in before.
    if (cell.starts_with("vineTransferPit") && (target.find("vineEnd").size() != 1 || !leadsTo(target, area)))
        throw area.fault(spot,
                         "a pit must lead back to the area it is reached from, which needs one landing");

    // Without a number, or with 0, the transfer asks for no particular pipe. With number 2 the
    // target must have exactly one arrival pipe numbered 2; two would leave the exit ambiguous.
    const std::string exit = valueOf(cell, "number");
    if (exit.empty() || exit == "0")
        return;
    const auto pipes = std::ranges::count_if(
        target.find(PIPE_ARRIVAL), [&](Spot lip) { return valueOf(target[lip].object, "number") == exit; });
    if (pipes != 1)
        throw area.fault(spot, "area " + target.letter + " needs exactly one exit " + exit);
}

void checkReachedAndEnded(const Level& level)
{
    // The last character of the id decides: a level ending in 4 needs an axe, the others a flag
    // pole. One goal in any of the areas is enough.
    const std::string goal = level.id.ends_with('4') ? "gravokAxe" : "flagPole";
    if (std::ranges::all_of(level.areas, [&](const Area& area) { return area.find(goal).empty(); }))
        throw SourceError(level.where, "the level has no " + goal + " to end it");

    for (const Area& area : level.areas) {
        // A transfer from an area to itself does not count as a way in. Comparing addresses works
        // because both references point into the same list.
        const auto leadsHere = [&](const Area& other) { return &other != &area && leadsTo(other, area); };
        if (area.letter != "a" && std::ranges::none_of(level.areas, leadsHere))
            throw SourceError(area.where, "nothing leads to area " + area.letter);
    }
}

}

void checkWays(const Level& level, std::span<const Level> all)
{
    for (const Area& area : level.areas) {
        checkArrivals(area);
        for (const Spot spot : transfersOf(area)) {
            const std::string destination = valueOf(area[spot].object, "pTransDest");
            // Areas of this level are tried first, so a letter wins over a level id that reads the
            // same. For the ids, the list must already hold every level that may be a destination.
            if (const Area* target = level.area(destination))
                checkTransfer(area, spot, *target);
            else if (std::ranges::find(all, destination, &Level::id) == all.end())
                throw area.fault(spot, "there is no area or level " + destination);
        }
    }
    checkHalfway(level);
    checkReachedAndEnded(level);
}

}
