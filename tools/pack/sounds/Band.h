#pragma once

#include "sounds/Instrument.h"

#include <map>

namespace drov::pack {

/// Everything to which a score has given a name.
struct Band {
    struct DrumLayer {
        Instrument instrument;
        Pitch pitch;
    };
    template <typename T>
    using Named = std::map<std::string, T, std::less<>>;

    Named<Instrument> instruments = {{"pulse", {Wave::Pulse}},
                                     {"triangle", {Wave::Triangle}},
                                     {"sine", {Wave::Sine}},
                                     {"noise", {Wave::Noise}},
                                     {"metal", {Wave::Metal}}};
    Named<Instrument> voices;
    Named<std::vector<DrumLayer>> drums;
    Named<std::vector<Word>> phrases;
};

/// What `name`, a part of the word, stands for. `kind` says what was looked for when there is none.
template <typename T>
const T& lookUp(const Band::Named<T>& named, const Word& word, std::string_view name, const std::string& kind)
{
    const auto found = named.find(name);
    if (found == named.end())
        word.refuse("no such " + kind);
    return found->second;
}

}
