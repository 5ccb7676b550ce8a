/*
 * Checks the texts of an area's tiles one by one and throws for the first that the rules refuse.
 * checkCells tests the spelling of both texts, then hands a tile with an object to checkObject for
 * its kind and properties and to checkPlaceAtPipe for its neighbours. checkArt is separate because
 * it needs the drawings, while the rest needs just the area.
 */
#include "levels/CellText.h"
#include "levels/Checks.h"
#include "levels/Objects.h"

#include <regex>

namespace drov::pack::levels {

namespace {

/// The properties that the game reads, with the values that it understands.
bool hasSoundProperties(const std::string& cell)
{
    // A mark must be followed by a listed property in full: "platform&&width=6" matches,
    // "platform&&width=9" does not. MapPainter relies on this when it turns the width into a
    // number.
    static const std::regex SOUND("[A-Za-z0-9_]+(&&(shiftRight|charHorz|charVert|number=[0-9]|width=[2-8]"
                                  "|pTransDest=([a-z]|[1-8]-[1-4])|type=(still|stepFall|pully|constantRise"
                                  "|constantFall|waveHorizontal|waveVertical)))*");
    return !contains(cell, PROPERTY_MARK) || std::regex_match(cell, SOUND);
}

std::vector<std::string> neededProperties(const std::string& key)
{
    if (key == "platform")
        return {"type", "width"};
    // pipeTransporterGlobalVertEnd must be caught here, before the wider prefix below would ask it
    // for a pTransDest.
    if (key.starts_with("teleporter") || key == "pipeTransporterGlobalVertEnd")
        return {"number"};
    if (key.starts_with("pipeTransporter") || key == "vineTransferPit")
        return {"pTransDest"};
    return {};
}

void checkObject(const Area& area, Spot spot)
{
    const Cell& cell = area[spot];
    const std::string key = keyOf(cell.object);
    if (!objectKind(key))
        throw area.fault(spot,
                         "unknown object '" + key + (key.starts_with("enemy") ? "', or no colour" : "'"));

    for (const std::string& property : neededProperties(key))
        if (valueOf(cell.object, property).empty())
            throw area.fault(spot, key + " needs a " + property);

    const bool inBlock = terrainClip(cell.terrain) == "Brick" || terrainClip(cell.terrain) == "ItemBlock";
    // A mushroom or star in a block must be its bare key, so "star&&shiftRight" is refused even
    // there.
    if ((key.starts_with("mushroom") || key == "star") && (!inBlock || cell.object != key))
        throw area.fault(spot, key + " belongs in a brick or item block, without properties");
    // Outside a brick or item block, a vine start without a destination passes here.
    if (key.starts_with("vineTransferStart") && inBlock && valueOf(cell.object, "pTransDest").empty())
        throw area.fault(spot, "the vine leads nowhere");
}

/// What belongs to a pipe is easily drawn one column off, where it would do nothing or float in the air.
void checkPlaceAtPipe(const Area& area, Spot spot)
{
    const std::string key = keyOf(area[spot].object);
    const bool standsOnPipe = key == "pipeTransporterGlobalVert" || key.starts_with("enemyPiranha");
    // Outside the area the terrain reads as blank, so an object in the bottom row fails here too.
    if (standsOnPipe && area.terrain(spot.step(0, 1)) != "pipeTopLeft")
        throw area.fault(spot, key + " belongs above the left half of a pipe's lip");
    if (key == "pipeTransporterGlobalHorz" && area.terrain(spot.step(1, 0)) != "pipeMouthBottom")
        throw area.fault(spot, key + " belongs left of the lower half of a pipe's mouth");
    if (key == "pipeTransporterGlobalVertEnd" && area.terrain(spot) != "pipeTopLeft")
        throw area.fault(spot, key + " belongs in the left half of a pipe's lip");
}

}

void checkArt(const Area& area, const Art& art)
{
    if (!art.frame("Background", area.theme.name))
        throw SourceError(area.where, "unknown backdrop '" + area.theme.name + "'");
    for (const Spot spot : area.spots()) {
        const std::string& terrain = area[spot].terrain;
        if (terrain != BLANK_CELL && !art.terrain(terrain))
            throw area.fault(spot, "unknown cell '" + keyOf(terrain) + "'");
    }
}

void checkCells(const Area& area)
{
    for (const Spot spot : area.spots()) {
        const Cell& cell = area[spot];
        // The spelling is tested before the object, so that the later steps read values of a known
        // form.
        for (const std::string* text : {&cell.terrain, &cell.object})
            if (!hasSoundProperties(*text))
                throw area.fault(spot, "unknown property or value in '" + *text + "'");
        if (contains(cell.terrain, "&&charHorz") || contains(cell.object, "&&charVert"))
            throw area.fault(spot, "charHorz works only on objects, and charVert only on terrain");
        if (cell.object == BLANK_CELL)
            continue;
        checkObject(area, spot);
        checkPlaceAtPipe(area, spot);
    }
}

}
