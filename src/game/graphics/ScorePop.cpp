#include "graphics/ScorePop.h"

#include "data/ScoreValue.h"
#include "level/Level.h"

namespace drov {
namespace {

constexpr double RISE_SPEED = 125;      // px/s
constexpr double RISE_DIST = 80;        // px
constexpr double RISE_SPEED_SLOW = 58;  // px/s
constexpr double RISE_DIST_SLOW = 42;   // px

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

ScorePop::ScorePop(int points, Point position, Pace pace)
    : AnimatedObject(""), endY(position.y - (pace == Pace::Slow ? RISE_DIST_SLOW : RISE_DIST))
{
    spell(points);
    moveTo(position.x, position.y);
    vy = -(pace == Pace::Slow ? RISE_SPEED_SLOW : RISE_SPEED);
    afterGround = defyGrav = stopHit = stopAnim = destroyOffScreen = true;
}

void ScorePop::spell(int points)
{
    // The glyphs stand side by side in their cells, and the line of them is centred on the origin.
    std::vector<std::shared_ptr<Clip>> glyphs;
    double width = 0;
    double height = 0;
    for (const std::string& label : glyphLabels(points)) {
        const auto glyph = add<Clip>(GLYPHS, label);
        const Rect& cell = *glyph->region(CELL);
        glyph->moveTo(width - cell.x, -cell.y);
        width += cell.width;
        height = std::max(height, cell.height);
        glyphs.push_back(glyph);
    }
    for (const auto& glyph : glyphs)
        glyph->moveTo(glyph->x - width / 2, glyph->y - height / 2);
}

void ScorePop::initiate()
{
    AnimatedObject::initiate();
    level->scorePopVec.addItem(*this);
}

void ScorePop::updateStats()
{
    if (y < endY)
        destroy();
}

void ScorePop::cleanUp()
{
    AnimatedObject::cleanUp();
    level->scorePopVec.removeItem(*this);
}

}
