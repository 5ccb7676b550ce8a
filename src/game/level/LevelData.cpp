/*
 * Turns the XML level description into the data of one area at a time. The constructor parses the
 * text once and keeps a parse fault as a message, so a broken description surfaces as a LevelError
 * at lookup and not at construction. A lookup finds the level and its area node, cuts both grids
 * into cells and checks their shape before it hands the area out. The result refers to text inside
 * the parsed document, so it must not outlive the LevelData.
 */
#include "level/LevelData.h"

#include "errors/Errors.h"

#include <algorithm>
#include <pugixml.hpp>

namespace drov {
namespace {

AreaData::Grid readGrid(std::string_view text)
{
    AreaData::Grid grid;
    for (const std::string_view row : split(text, "],")) {
        const auto cells = split(row, ",");
        grid.emplace_back(cells.begin(), cells.end());
    }
    return grid;
}

void checkShape(const AreaData& area)
{
    // Taking front() is harmless here: with no rows in either grid the lambda is never called, and
    // with rows in just one of them the row counts differ first.
    const auto fits = [&](const auto& row) { return row.size() == area.map.front().size(); };
    if (area.map.size() != area.pickups.size() || !std::ranges::all_of(area.map, fits)
        || !std::ranges::all_of(area.pickups, fits))
        throw LevelError(area.levelString, "its grids differ in shape");
}

}

LevelData::LevelData(const std::string& xml) : document(std::make_unique<pugi::xml_document>())
{
    if (const auto result = document->load_buffer(xml.data(), xml.size()); !result)
        parseFault = concat(result.description(), " at byte ", std::to_string(result.offset));
}

LevelData::~LevelData() = default;

AreaData LevelData::getCurrentLevel(std::string_view levelString) const
{
    if (!parseFault.empty())
        throw LevelError(levelString, "the level description does not parse: " + parseFault);

    // "1-1b" gives "1-1" and "b"; "1-1" alone gives "1-1" and "a".
    const std::string_view id = levelString.substr(0, 3);
    const std::string letter(levelString.size() > id.size() ? levelString.substr(id.size(), 1) : "a");
    for (const pugi::xml_node level : document->document_element()) {
        const pugi::xml_node node = level.find_child_by_attribute("ID", letter.c_str());
        if (level.attribute("ID").value() != id || !node)
            continue;

        AreaData area{concat(id, letter),
                      level.attribute("HW_AREA").value(),
                      std::max(0, level.attribute("TIME").as_int()),
                      node.child_value("BACKGROUND"),
                      node.child_value("MUSIC"),
                      readGrid(node.child_value("MAP")),
                      readGrid(node.child_value("PICKUPS"))};
        checkShape(area);
        return area;
    }
    throw LevelError(levelString, "the level description has no such area");
}

}
