#include "save/SaveData.h"

#include <cstdint>
#include <cstdlib>

using namespace drov;

namespace {

void read(std::string_view file)
{
    // Whatever is accepted must survive being saved again.
    if (const auto game = SaveData::read(file); game && SaveData::read(game->write()) != game)
        std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(data, data + size);
    read(input);

    // Chance alone seldom finds twenty good numbers, so the input also gets to damage a sound file.
    static const std::string sound =
        SaveData{8, 4, 3, 99, 12345, {1, 2, 3, 1, 2, 3}, {37, 39, 38, 40, 90, 88, 83, 49}, 1}.write();
    if (size >= 2)
        read(std::string(sound).replace(data[0] % sound.size(), data[1] % 8, input, 2));
    return 0;
}
