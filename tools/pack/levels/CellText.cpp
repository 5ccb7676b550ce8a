/*
 * Takes cell texts apart by plain substring search, so that the checks, the legend and the painter
 * share one reading of keys, properties and terrain words.
 */
#include "levels/CellText.h"

namespace drov::pack::levels {

void replaceAll(std::string& text, std::string_view part, std::string_view replacement)
{
    // The search resumes after the inserted text, so a replacement that contains the part is not
    // replaced again.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + replacement.size()))
        text.replace(at, part.size(), replacement);
}

std::string keyOf(std::string_view cell)
{
    return std::string(cell.substr(0, cell.find(PROPERTY_MARK)));
}

std::string valueOf(std::string_view cell, const std::string& name)
{
    const std::string lead = std::string(PROPERTY_MARK) + name + '=';
    const auto at = cell.find(lead);
    // keyOf cuts the value at the next mark: "type" in "platform&&type=stepFall&&width=6" gives
    // "stepFall".
    return at == std::string_view::npos ? "" : keyOf(cell.substr(at + lead.size()));
}

std::string_view terrainClip(std::string_view terrain)
{
    // The game goes by the first of these words that the cell contains.
    static constexpr std::pair<std::string_view, std::string_view> CLIPS[] = {
        {"blockCanonSegment", "Ground"},
        {"blockCanon", "Canon"},
        {"ground", "Ground"},
        {"block", "Ground"},
        {"cloudFace", "Ground"},
        {"platform", "Ground"},
        {"box", "Ground"},
        {"pipe", "Pipe"},
        {"brick", "Brick"},
        {"itemBlock", "ItemBlock"},
        {"gravokBridge", "GravokBridge"},
        {"spring", "SpringObj"}};
    // Longer words must stand before the words inside them: "blockCanonSegment" also contains
    // "blockCanon" and "block".
    for (const auto& [word, clip] : CLIPS)
        if (contains(terrain, word))
            return clip;
    return "Scenery";
}

bool isSolid(std::string_view terrain)
{
    return terrainClip(terrain) != "Scenery" && !contains(terrain, "Invisible");
}

}
