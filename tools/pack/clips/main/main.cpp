/*
 * Command-line tool that writes contact sheets of clips and fonts as PNG files and prints their
 * paths. Fonts are compiled and drawn as they are met, while clips are only collected, because
 * drawing one may need children from files that were not named.
 */
#include "clips/ClipCompiler.h"
#include "clips/FontCompiler.h"
#include "clips/Sheet.h"
#include "common/Png.h"

#include <iostream>

namespace {

using namespace drov;
using namespace drov::pack;
namespace fs = std::filesystem;

/// The folder "assets" that holds the file, or else the one in the working directory.
fs::path assetFolderOf(const fs::path& file)
{
    // Climbs from the file towards the root, where no relative path remains and the loop ends.
    // From /work, the file /work/assets/clips/a.clip gives "assets".
    for (fs::path folder = fs::absolute(file); folder.has_relative_path(); folder = folder.parent_path()) {
        if (folder.filename() == "assets")
            return fs::proximate(folder);
    }
    return "assets";
}

void save(const fs::path& sheetFolder, const std::string& name, const Image& sheet)
{
    const fs::path path = sheetFolder / (name + ".png");
    writePng(path, sheet);
    std::cout << path.string() << '\n';
}

void drawSheets(const fs::path& sheetFolder, const std::vector<fs::path>& files)
{
    const fs::path assets = assetFolderOf(files.front());
    ClipCompiler compiler(assets / "clips");
    // A set, so a clip gets one sheet even if its name comes up twice.
    std::set<std::string> names;
    for (const fs::path& file : files) {
        if (file.extension() == ".font") {
            save(sheetFolder, file.filename().string(), drawSheet(compileFont(file)));
        } else {
            const auto added = compiler.add(file);
            names.insert(added.begin(), added.end());
        }
    }
    // Must come before any clip is drawn. The names added here are not collected, so these clips
    // serve as children without getting sheets.
    compiler.addRestOfFolder();

    const Font labelFont = compileFont(assets / "fonts/score.font");
    const Font textFont = compileFont(assets / "fonts/main.font");
    // The written return type matters: without it the lambda would return a copy, and the
    // reference would dangle.
    const SheetContext context{[&](const std::string& name) -> const ClipDef& { return compiler.clip(name); },
                               labelFont, textFont};
    for (const std::string& name : names)
        save(sheetFolder, name, drawSheet(compiler.clip(name), context));
}

}

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Wrong usage exits with 2, a failure while working with 1.
    if (arguments.size() < 3 || arguments[0] != "--sheets") {
        std::cerr << "usage: drovanta-clips --sheets DIR FILE.{clip,font}...\n";
        return 2;
    }
    try {
        drawSheets(arguments[1], {arguments.begin() + 2, arguments.end()});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
