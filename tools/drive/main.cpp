/*
 * Loads the assets, boots the game and answers commands from standard input on standard output.
 * The exit code is 0 when no line gave an error, and 1 after a faulty line or an exception.
 */
#include "assets/PackReader.h"
#include "common/Files.h"
#include "harness/Driver.h"
#include "harness/PackFile.h"
#include "level/LevelData.h"

#include <iostream>

using namespace drov;

namespace {

AssetLibrary assetsFor(std::span<char*> options)
{
    std::filesystem::path packFile = packBesideTool();
    std::filesystem::path levelsFile;
    for (std::size_t i = 0; i < options.size(); i += 2) {
        const std::string_view option = options[i];
        // Options come in pairs, so a last one without its value is refused before `options[i +
        // 1]` is read.
        if (i + 1 == options.size() || (option != "--pack" && option != "--levels"))
            throw std::invalid_argument("usage: drovanta-drive [--pack FILE] [--levels FILE.xml]");
        (option == "--pack" ? packFile : levelsFile) = options[i + 1];
    }

    AssetLibrary assets = loadPack(packFile);
    if (!levelsFile.empty())
        assets.add(TextAsset{std::string(LevelData::ASSET_NAME), pack::readFile(levelsFile)});
    return assets;
}

}

int main(int argc, char** argv)
try {
    Harness harness(assetsFor({argv + 1, argv + argc}));
    harness.boot();
    return Driver(harness).run(std::cin, std::cout) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
