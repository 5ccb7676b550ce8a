/*
 * Holds the catalogue of the game's sounds and works out how loud each is played. An entry gives a
 * name, a kind and, where needed, a level offset and a loop point. `of` finds an entry by its
 * name, and `volume` combines the reference level of its group with its own offset and the general
 * setting for that group.
 */
#include "sound/SoundLevels.h"

#include "assets/AssetLibrary.h"
#include "sound/SoundNames.h"

#include <algorithm>

namespace drov {
namespace {

// The level of a piece of music whose offset is 0; `SFX_REF` is the same for the other sounds.
// Changing either shifts its whole group and keeps the balance within it.
constexpr int MUS_REF = 80;
constexpr int SFX_REF = 77;
constexpr int MAX_VOLUME = 100;
// These two set how far each group is turned down from `MAX_VOLUME`: music by nothing, the other
// sounds by 10 points.
constexpr int MUSIC_VOLUME = 100;
constexpr int SFX_VOLUME = 90;

using namespace SoundNames;
using enum SoundKind;

// The values go by position, so an entry with a loop point must also give an offset, even if it is
// 0. Names have to be unique, as `of` returns the first match and a second entry would never be
// found. The table lives as long as the program, which lets `CustomSound` keep a reference to its
// entry.
constexpr SoundEntry CATALOGUE[] = {
    {BGM_GAME_CHARACTER_SELECT, Track, -5},
    {BGM_GAME_ENDING, Track},
    {BGM_GAME_SECONDS_LEFT_INTRO, Piece},  // takes the place of the track, but plays once
    {BGM_GAME_STAR_POWER, Track, -10},
    {BGM_GAME_STAR_POWER_FAST, Track},
    {MFX_GAME_GAME_OVER, Piece},
    {SFX_GAME_BRICK_BREAK, Effect, -10},
    {SFX_GAME_BRIDGE_BREAK, Effect},
    {SFX_GAME_CANON, Effect, +15},
    {SFX_GAME_CHARACTER_SELECT_CURSOR, Effect, +10},
    {SFX_GAME_COIN, Effect, -23},
    {SFX_GAME_FLAG_POLE, Effect, -5},
    {SFX_GAME_GRAVOK_FALL, Effect, +7},
    {SFX_GAME_GRAVOK_FIRE, Effect},
    {SFX_GAME_HIT_CEILING, Effect, +7},
    {SFX_GAME_ITEM_APPEAR, Effect, +5},
    {SFX_GAME_KICK_SHELL, Effect, -5},
    {SFX_GAME_NEW_LIFE, Effect, -4},
    {SFX_GAME_PAUSE, Effect},
    {SFX_GAME_PIPE, Effect, -4},
    {SFX_GAME_POINTS, LoopingEffect, -18},
    {SFX_GAME_POWER_UP, Effect, -9},
    {SFX_GAME_STOMP, Effect, -4},
    {SFX_GAME_VINE, Effect},

    {BGM_DUSKO_DUNGEON, Track, +12, 11182},
    {BGM_DUSKO_OVER_WORLD, Track, +15, 1589},
    {BGM_DUSKO_UNDER_GROUND, Track, +11, 6390},
    {BGM_DUSKO_WATER, Track, +11, 1197},
    {MFX_DUSKO_INTRO, Piece, +15},
    {MFX_DUSKO_WIN, Piece, +12},
    {SFX_DUSKO_DIE, Effect},
    {SFX_DUSKO_ELECTRECUTE, Effect},
    {SFX_DUSKO_LAND, Effect, -7},
    {SFX_DUSKO_MACHINE_GUN, Effect, -17},
    {SFX_DUSKO_NORMAL_SHOT, Effect, -17},
    {SFX_DUSKO_SECONDS_LEFT, Effect},
    {SFX_DUSKO_SHOT_HIT, Effect, -5},
    {SFX_DUSKO_SPREAD, Effect, -17},

    {BGM_TAVRIN_DUNGEON, Track},
    {BGM_TAVRIN_OVER_WORLD, Track, 0, 6391},
    {BGM_TAVRIN_UNDER_GROUND, Track, -3, 3193},
    {BGM_TAVRIN_WATER, Track, +4},
    {MFX_TAVRIN_SELECT, Piece, +20},
    {MFX_TAVRIN_WIN, Piece, +6},
    {SFX_TAVRIN_BOOMERANG, LoopingEffect, -4},
    {SFX_TAVRIN_DIE, Effect},
    {SFX_TAVRIN_HIT_ENEMY, Effect, +17},
    {SFX_TAVRIN_SECONDS_LEFT, Effect, -10},
    {SFX_TAVRIN_SHOOT_SWORD, Effect, +18},
    {SFX_TAVRIN_STAB, Effect},

    {BGM_PELKO_DUNGEON, Track},
    {BGM_PELKO_OVER_WORLD, Track},
    {BGM_PELKO_UNDER_GROUND, Track},
    {BGM_PELKO_WATER, Track},
    {BGM_PELKO_DUNGEON_FAST, Track},
    {BGM_PELKO_OVER_WORLD_FAST, Track},
    {BGM_PELKO_UNDER_GROUND_FAST, Track},
    {BGM_PELKO_WATER_FAST, Track},
    {MFX_PELKO_DIE, Piece},
    {MFX_PELKO_INTRO, Piece, -3},
    {MFX_PELKO_SELECT_CHARACTER, Piece, +5},
    {MFX_PELKO_WIN, Piece},
    {MFX_PELKO_WIN_CASTLE, Piece},
    {SFX_PELKO_FIREBALL, Effect, +14},
    {SFX_PELKO_JUMP_BIG, Effect},
    {SFX_PELKO_JUMP_SMALL, Effect, -13},

    {BGM_ZINTAR_DUNGEON, Track, -3, 6390},
    {BGM_ZINTAR_OVER_WORLD, Track, +7, 30121},
    {BGM_ZINTAR_UNDER_GROUND, Track, 0, 25561},
    {BGM_ZINTAR_WATER, Track, +5, 10651},
    {BGM_ZINTAR_SECONDS_LEFT, Track},
    {MFX_ZINTAR_INTRO, Piece},
    {MFX_ZINTAR_WIN, Piece},
    {SFX_ZINTAR_CHARGE_LOOP, LoopingEffect, -11},
    {SFX_ZINTAR_CHARGE_SHOT, Effect},
    {SFX_ZINTAR_CHARGE_START, Effect, -11},
    {SFX_ZINTAR_DIE, Effect},
    {SFX_ZINTAR_FIRE, Effect, +4},
    {SFX_ZINTAR_HIT_ENEMY, Effect, -4},
    {SFX_ZINTAR_LAND, Effect, -10},
    {SFX_ZINTAR_SHOOT, Effect, -12},
    {SFX_ZINTAR_TELEPORT, Effect},

    {BGM_ORVANE_DUNGEON, Track, -5},
    {BGM_ORVANE_OVER_WORLD, Track, -6},
    {BGM_ORVANE_UNDER_GROUND, Track},
    {BGM_ORVANE_WATER, Track},
    {MFX_ORVANE_INTRO, Piece, +3},
    {MFX_ORVANE_WIN, Piece, -2},
    {SFX_ORVANE_BOMB_EXPLODE, Effect, +5},
    {SFX_ORVANE_BOMB_SET, Effect, +18},
    {SFX_ORVANE_BULLET_PROOF, Effect},
    {SFX_ORVANE_DIE, Effect, +9},
    {SFX_ORVANE_HIT_ENEMY, Effect, +11},
    {SFX_ORVANE_JUMP, Effect},
    {SFX_ORVANE_LAND, Effect, -5},
    {SFX_ORVANE_LONG_BEAM, Effect},
    {SFX_ORVANE_MORPH_BALL, Effect, +23},
    {SFX_ORVANE_SECONDS_LEFT, Effect, +5},
    {SFX_ORVANE_SHORT_BEAM, Effect, +15},
    {SFX_ORVANE_STEP, Effect, -5},
    {SFX_ORVANE_WAVE_BEAM, Effect, +9},

    {BGM_MORLAC_DUNGEON, Track},
    {BGM_MORLAC_OVER_WORLD, Track, +13},
    {BGM_MORLAC_UNDER_GROUND, Track, +10},
    {BGM_MORLAC_WATER, Track, 0, 22630},
    {BGM_MORLAC_SECONDS_LEFT, Track},
    {MFX_MORLAC_DIE, Piece},
    {MFX_MORLAC_INTRO, Piece, +12},
    {MFX_MORLAC_WIN, Piece},
    {SFX_MORLAC_AXE, Effect, -32},
    {SFX_MORLAC_FLAME_WHIP, Effect, -3},
    {SFX_MORLAC_GET_BIG_HEART, Effect, -5},
    {SFX_MORLAC_HIT, Effect},
    {SFX_MORLAC_HIT_CANDLE, Effect, -5},
    {SFX_MORLAC_HIT_ENEMY, Effect, -15},
    {SFX_MORLAC_WHIP, Effect, -8},

    {BGM_JUROK_DUNGEON, Track, +11, 1865},
    {BGM_JUROK_OVER_WORLD, Track, +11, 12789},
    {BGM_JUROK_UNDER_GROUND, Track, +11, 1599},
    {BGM_JUROK_WATER, Track, +11, 881},
    {BGM_JUROK_SECONDS_LEFT, Track, +11},
    {MFX_JUROK_DIE, Piece, +11},
    {MFX_JUROK_INTRO, Piece, +11},
    {MFX_JUROK_WIN, Piece, +11},
    {SFX_JUROK_ATTACK, Effect},
    {SFX_JUROK_DAMAGE_ENEMY, Effect, +15},
    {SFX_JUROK_JUMP, Effect, -14},
    {SFX_JUROK_TAKE_DAMAGE, Effect, +5},
    {SFX_JUROK_THROW_BIG_STAR, Effect},
    {SFX_JUROK_THROW_SMALL_STAR, Effect},
};

}

// Gives a fraction of full volume. Music with an offset of +12 has level 92 and plays at 0.92; an
// effect with -17 has level 60, loses 10 and plays at 0.5.
double SoundEntry::volume() const
{
    // Nothing caps the level at the top. The highest offsets in the catalogue, +20 for music and
    // +23 for effects, bring it to exactly 100, so a larger one would go past `MAX_VOLUME`.
    const int level = (isMusic() ? MUS_REF : SFX_REF) + levelOffset;
    // The setting is subtracted, not multiplied, so quiet sounds lose a larger share: level 45
    // drops to 35, while level 100 drops to 90.
    const int turnedDown = MAX_VOLUME - (isMusic() ? MUSIC_VOLUME : SFX_VOLUME);
    // A level below the reduction becomes silence instead of a negative volume. The cast is needed
    // because dividing two integers would give 0 for anything under 100.
    return std::max(level - turnedDown, 0) / static_cast<double>(MAX_VOLUME);
}

// A view of the table in its own order; nothing is copied.
std::span<const SoundEntry> SoundLevels::all()
{
    return CATALOGUE;
}

// Searches from the top and compares whole names. An unknown name throws instead of returning a
// silent entry, so a sound missing from the catalogue shows up the first time it is asked for.
const SoundEntry& SoundLevels::of(std::string_view name)
{
    const auto* entry = std::ranges::find(CATALOGUE, name, &SoundEntry::name);
    // This check has to come before the dereference, since a failed search points just past the
    // last entry.
    if (entry == std::end(CATALOGUE))
        throw AssetError("the catalogue has no sound \"" + std::string(name) + '"');
    return *entry;
}

}
