/*
 * Hands the command line to joinPack and writes the result, with exit code 2 for too few arguments
 * and 1 for an exception, whose text goes to standard error.
 */
#include "common/Files.h"
#include "join/Join.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: drovanta-pack OUT.pack CLIP_FOLDER FILE.{clip,font,xml,ogg}...\n";
        return 2;
    }
    try {
        const drov::Bytes pack = drov::pack::joinPack(argv[2], {argv + 3, argv + argc});
        drov::pack::writeFile(argv[1], {reinterpret_cast<const char*>(pack.data()), pack.size()});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
