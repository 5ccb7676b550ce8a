/*
 * Writes levels as an XML tree with pugixml and returns its text. Each area becomes an element
 * with two grids, one for terrain and one for objects, both built by gridText from the tiles in
 * the order of spots. pugixml copies the strings it is given, so the temporaries behind c_str need
 * not outlive their lines.
 */
#include "levels/LevelXml.h"

#include <pugixml.hpp>
#include <sstream>

namespace drov::pack::levels {

namespace {

std::string gridText(const Area& area, std::string Cell::*layer)
{
    std::string text;
    for (const Spot spot : area.spots()) {
        // Commas part the tiles and "]," the rows, with nothing after the last: two rows of two
        // blanks would read "0,0],0,0".
        if (!text.empty())
            text += spot.column == 0 ? "]," : ",";
        text += area[spot].*layer;
    }
    return text;
}

std::string halfwayArea(const Level& level)
{
    // The first area with a halfway point wins.
    for (const Area& area : level.areas)
        if (!area.find("halfwayPoint").empty())
            return area.letter;
    return "";
}

void appendArea(pugi::xml_node element, const Area& area)
{
    element.append_attribute("ID") = area.letter.c_str();
    element.append_child("MAP").text() = gridText(area, &Cell::terrain).c_str();
    element.append_child("PICKUPS").text() = gridText(area, &Cell::object).c_str();
    element.append_child("BACKGROUND").text() = area.theme.name.c_str();
    element.append_child("MUSIC").text() = area.music.c_str();
}

}

std::string levelXml(std::span<const Level> levels)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("LEVELS");
    for (const Level& level : levels) {
        pugi::xml_node element = root.append_child("LEVEL");
        element.append_attribute("ID") = level.id.c_str();
        element.append_attribute("HW_AREA") = halfwayArea(level).c_str();
        element.append_attribute("TIME") = level.time;
        for (const Area& area : level.areas)
            appendArea(element.append_child("AREA"), area);
    }
    std::ostringstream out;
    document.save(out, "  ");
    return out.str();
}

}
