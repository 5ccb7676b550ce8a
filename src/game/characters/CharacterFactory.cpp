/*
 * Turns a character number into a new object of the matching class, returned through the shared
 * base type. The cases are constants from Cast, so another character needs its own case here.
 */
#include "characters/CharacterFactory.h"

#include "characters/Dusko.h"
#include "characters/Jurok.h"
#include "characters/Morlac.h"
#include "characters/Orvane.h"
#include "characters/Pelko.h"
#include "characters/Tavrin.h"
#include "characters/Zintar.h"

namespace drov {

std::shared_ptr<Character> createCharacter(int charNum)
{
    switch (charNum) {
    case Cast::DUSKO.num: return create<Dusko>();
    case Cast::TAVRIN.num: return create<Tavrin>();
    case Cast::PELKO.num: return create<Pelko>();
    case Cast::ZINTAR.num: return create<Zintar>();
    case Cast::ORVANE.num: return create<Orvane>();
    case Cast::MORLAC.num: return create<Morlac>();
    case Cast::JUROK.num: return create<Jurok>();
    // An unknown number throws, so it cannot pass as a null character.
    default: throw std::invalid_argument("there is no character " + std::to_string(charNum));
    }
}

}
