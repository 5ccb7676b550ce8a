/*
 * Renders one score to an Ogg Vorbis file and, if asked, writes a Make rule that lists the files
 * read for it.
 */
#include "common/Files.h"
#include "sounds/Mixdown.h"
#include "sounds/ScoreReader.h"
#include "sounds/VorbisEncoder.h"

#include <iostream>

namespace {

std::string escapedForMake(const std::string& path)
{
    std::string escaped;
    for (const char c : path) {
        if (c == ' ' || c == '#')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}

int main(int argc, char** argv)
{
    using namespace drov::pack;
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: drovanta-sounds NAME.score NAME.ogg [DEPENDENCIES.d]\n";
        return 2;
    }

    try {
        std::string rule = escapedForMake(argv[2]) + ':';
        // Each path asked for through this callback is added to the rule, which is therefore
        // complete only once readScore has returned. Spaces and "#" are escaped because Make would
        // split or cut the line there.
        const Score score = readScore(argv[1], [&rule](const std::filesystem::path& path) {
            rule += ' ' + escapedForMake(path.string());
            return readFile(path);
        });
        writeFile(argv[2], encodeVorbis(mixDown(score)));
        if (argc == 4)
            writeFile(argv[3], rule + '\n');
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
