#include "characters/CharacterFactory.h"

#include "characters/Morlac.h"
#include "characters/Orvane.h"
#include "characters/Pelko.h"

namespace drov {

std::shared_ptr<Character> createCharacter(int charNum)
{
    switch (charNum) {
    case Cast::PELKO.num: return create<Pelko>();
    case Cast::ORVANE.num: return create<Orvane>();
    case Cast::MORLAC.num: return create<Morlac>();
    default: throw std::invalid_argument("there is no character " + std::to_string(charNum));
    }
}

}
