#pragma once

#include "sound/SoundNames.h"

#include <array>
#include <string_view>

namespace drov {

/// What the rest of the game needs to know of a character without meeting it.
struct CastMember {
    int num;
    std::string_view key;   ///< the base of its sound and tutorial names
    std::string_view name;  ///< as the player reads it; also its clip
    int winSongDur;         ///< ms
    bool usesHorzObjs;      ///< levels give it the helps over wide gaps
    bool usesVertObjs;      ///< levels give it the helps up high walls
    bool pState2;           ///< it has frames of its own for power state 2
    std::string_view secondsLeftSnd;
    bool secondsLeftSndIsBgm;
};

namespace Cast {

constexpr CastMember DUSKO{0,    "dusko", "Dusko", 3730, true, true, true, SoundNames::SFX_DUSKO_SECONDS_LEFT,
                           false};
constexpr CastMember TAVRIN{
    1, "tavrin", "Tavrin", 7390, true, true, true, SoundNames::SFX_TAVRIN_SECONDS_LEFT, false};
constexpr CastMember PELKO{2, "pelko", "Pelko", 5400, false, false, true, {}, true};
constexpr CastMember ZINTAR{
    3, "zintar", "Zintar", 5480, true, true, false, SoundNames::BGM_ZINTAR_SECONDS_LEFT, true};
constexpr CastMember ORVANE{
    4, "orvane", "Orvane", 4250, true, false, true, SoundNames::SFX_ORVANE_SECONDS_LEFT, false};
constexpr CastMember MORLAC{
    5, "morlac", "Morlac", 4080, true, false, true, SoundNames::BGM_MORLAC_SECONDS_LEFT, true};
constexpr CastMember JUROK{6,   "jurok", "Jurok", 4000, true, false, true, SoundNames::BGM_JUROK_SECONDS_LEFT,
                           true};

/// By character number.
inline constexpr std::array ALL{DUSKO, TAVRIN, PELKO, ZINTAR, ORVANE, MORLAC, JUROK};

/// The select screen and the save file know the first six.
constexpr int NUM_SELECTABLE = 6;

}

}
