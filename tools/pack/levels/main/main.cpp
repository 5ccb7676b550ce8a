/*
 * Command-line tool that compiles level sources with the art of their clips. Without level names
 * it compiles and checks all levels and writes one XML file; with names it draws a map for each
 * area of those levels. Both ways share one Art, and errors thrown on the way end up in main,
 * which prints them and returns 1.
 */
#include "clips/ClipCompiler.h"
#include "common/Files.h"
#include "common/Png.h"
#include "levels/Checks.h"
#include "levels/LevelCompiler.h"
#include "levels/LevelXml.h"
#include "levels/MapPainter.h"

#include <iostream>

namespace {

using namespace drov;
using namespace drov::pack;
using namespace drov::pack::levels;
namespace fs = std::filesystem;

/// Compiles only the clips that are asked for.
Art artIn(const fs::path& folder)
{
    const auto compiler = std::make_shared<ClipCompiler>(folder);
    std::set<std::string> names;
    for (const fs::path& file : findSources(folder, ".clip"))
        for (const std::string& name : compiler->add(file))
            names.insert(name);
    // The lambda holds copies of the shared pointer and the names, so the compiler lives on after
    // this function returns. An unknown name is answered with null before the compiler is asked.
    return Art(
        [=](const std::string& name) { return names.contains(name) ? &compiler->clip(name) : nullptr; });
}

Level compileFile(const fs::path& file, const Art& art)
{
    const fs::path legend = file.parent_path() / "legend.txt";
    return compileLevel(readFile(file), file.string(), Legend::read(readFile(legend), legend.string()), art);
}

void describeAll(const fs::path& folder, const Art& art, const fs::path& output)
{
    std::vector<Level> all;
    for (const fs::path& file : findSources(folder, ".level"))
        all.push_back(compileFile(file, art));
    // Checking waits until all levels are compiled, because a transfer may lead to one that comes
    // later in the list.
    for (const Level& level : all) {
        checkWays(level, all);
        for (const Area& area : level.areas)
            checkArt(area, art);
    }
    // Reached only when every check has passed, so a failed run does not write the file.
    writeFile(output / "levels.xml", levelXml(all));
}

void paintMaps(const Level& level, const Art& art, const fs::path& output)
{
    for (const Area& area : level.areas)
        writePng(output / "maps" / (level.id + area.letter + ".png"), paintMap(area, art));
}

}

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr
            << "usage: drovanta-levels ASSETS OUTPUT           checks all levels, writes OUTPUT/levels.xml\n"
               "       drovanta-levels ASSETS OUTPUT LEVEL...  draws their areas into OUTPUT/maps\n";
        return 2;
    }
    const fs::path assets = argv[1];
    const fs::path output = argv[2];
    // Empty when there are exactly two arguments, which selects the run over all levels.
    const std::vector<std::string> ids(argv + 3, argv + argc);
    try {
        const Art art = artIn(assets / "clips");
        if (ids.empty())
            describeAll(assets / "levels", art, output);
        for (const std::string& id : ids)
            paintMaps(compileFile(assets / "levels" / (id + ".level"), art), art, output);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
