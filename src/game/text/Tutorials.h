#pragma once

#include <string>
#include <vector>

namespace drov {

struct Tutorial {
    std::string key;                 ///< the moment at which it applies
    std::vector<std::string> texts;  ///< one for each box, with placeholders for the keys' names
};

std::vector<Tutorial> allTutorials();

}
