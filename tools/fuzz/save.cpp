#include "save/SaveData.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace drov;

namespace {

/// Whether the reason can be shown as it is: something, and nothing that a terminal acts on.
bool shownAsItIs(std::string_view fault)
{
    return !fault.empty()
           && std::ranges::none_of(fault, [](unsigned char byte) { return byte < 0x20 || byte == 0x7f; });
}

/// Whether "set buttons" could have chosen the keys: each has a code, and none is bound twice.
bool playable(const KeyBindings& keys)
{
    return std::ranges::all_of(keys,
                               [&](int key) { return isKeyCode(key) && std::ranges::count(keys, key) == 1; });
}

void read(std::string_view file)
{
    // Whatever is accepted must survive being saved again and have keys to play with, and whatever is
    // refused, or has its keys put aside, must say why.
    std::string fault;
    std::string keysFault;
    const auto game = SaveData::read(file, &fault, &keysFault);
    if (!game) {
        if (!shownAsItIs(fault))
            std::abort();
    } else if (SaveData::read(game->write()) != game || !playable(game->keyCodes)
               || !(keysFault.empty() || shownAsItIs(keysFault))) {
        std::abort();
    }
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
