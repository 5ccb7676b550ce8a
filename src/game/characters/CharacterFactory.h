/*
 * Declares the function that builds a character from its number.
 */
#pragma once

#include "characters/Character.h"

namespace drov {

std::shared_ptr<Character> createCharacter(int charNum);

}
