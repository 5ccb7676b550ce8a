/*
 * Shapes each area before checking it, because the checks compare terrain with whole names such as
 * pipeTopLeft, which a word still carrying "@" would not equal.
 */
#include "levels/LevelCompiler.h"

#include "levels/Checks.h"
#include "levels/LevelReader.h"
#include "levels/Shaping.h"

namespace drov::pack::levels {

Level compileLevel(std::string_view source, const std::string& file, const Legend& legend, const Art& art)
{
    Level level = readLevel(source, file, legend);
    for (Area& area : level.areas) {
        shapeTerrain(area, art);
        checkCells(area);
        checkDevices(area);
    }
    return level;
}

}
