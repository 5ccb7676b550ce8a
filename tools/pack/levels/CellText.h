#pragma once

#include <string>
#include <string_view>

// A cell's text is a key followed by properties: "platform&&type=stepFall&&width=6".
namespace drov::pack::levels {

constexpr std::string_view PROPERTY_MARK = "&&";

inline bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

void replaceAll(std::string& text, std::string_view part, std::string_view replacement);

/// The text before the first property.
std::string keyOf(std::string_view cell);

/// The value of "&&name=", or empty.
std::string valueOf(std::string_view cell, const std::string& name);

/// The clip from which the game makes a terrain cell.
std::string_view terrainClip(std::string_view terrain);

/// Whether the terrain stops a character.
bool isSolid(std::string_view terrain);

}
