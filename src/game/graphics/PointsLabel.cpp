#include "graphics/PointsLabel.h"

#include "data/ScoreValue.h"
#include "display/Clip.h"

namespace drov {
namespace {

constexpr std::string_view GLYPHS = "ScorePopGlyphs";
constexpr std::string_view CELL = "cell";  // a glyph's place in the line

/// The labels of the glyphs that spell the points: a digit each, or the one glyph of a new life.
std::vector<std::string> glyphLabels(int points)
{
    if (points == ScoreValue::EARN_NEW_LIFE_NUM_VAL)
        return {std::string(ScoreValue::EARN_NEW_LIFE_STR)};
    std::vector<std::string> labels;
    for (const char digit : std::to_string(points))
        labels.emplace_back(1, digit);
    return labels;
}

}

PointsLabel::PointsLabel(int points)
{
    // The glyphs stand side by side in their cells.
    std::vector<std::shared_ptr<Clip>> glyphs;
    for (const std::string& label : glyphLabels(points)) {
        const auto glyph = add<Clip>(GLYPHS, label);
        const Rect& cell = *glyph->region(CELL);
        glyph->moveTo(lineWidth - cell.x, -cell.y);
        lineWidth += cell.width;
        lineHeight = std::max(lineHeight, cell.height);
        glyphs.push_back(glyph);
    }
    for (const auto& glyph : glyphs)
        glyph->moveTo(glyph->x - lineWidth / 2, glyph->y - lineHeight / 2);
}

}
