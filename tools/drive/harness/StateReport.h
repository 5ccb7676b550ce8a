#pragma once

#include <string>

namespace drov {

class Harness;

/// What is going on in the game, as one line of JSON. The sounds and pages in it are then forgotten.
std::string reportState(Harness& harness);

}
