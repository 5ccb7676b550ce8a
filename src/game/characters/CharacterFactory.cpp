#include "characters/CharacterFactory.h"

namespace drov {

std::shared_ptr<Character> createCharacter(int charNum)
{
    switch (charNum) {
    default: throw std::invalid_argument("there is no character " + std::to_string(charNum));
    }
}

}
