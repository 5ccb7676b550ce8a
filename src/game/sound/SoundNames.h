/*
 * Holds as compile-time constants the strings by which sounds are looked up, so that a mistyped
 * constant fails to compile, while a mistyped string shows only when `SoundLevels::of` throws
 * `AssetError`. The prefix of a constant tells its group here but is not part of the string: how a
 * sound is played comes from the `SoundEntry` found under that string. The views point at string
 * literals, which live as long as the program, so an entry can keep one without owning a copy. A
 * string changed here no longer finds an entry that still has the old one.
 */
#pragma once

#include <string_view>

/// Every sound of the game. A name is its owner, what it is, "Fast" for a hurried version, and "Snd".
namespace drov::SoundNames {

// Music tracks: the one background music, played endlessly.
inline constexpr std::string_view BGM_GAME_CHARACTER_SELECT = "GameCharacterSelectSnd";
inline constexpr std::string_view BGM_GAME_ENDING = "GameEndingSnd";
// Listed with the endless tracks although its name ends in "Intro"; the intros of the characters
// are pieces, played once. An introduction within a looping sound needs no name of its own, as
// `SoundEntry::loopPoint` marks where it ends.
inline constexpr std::string_view BGM_GAME_SECONDS_LEFT_INTRO = "GameSecondsLeftIntroSnd";
inline constexpr std::string_view BGM_GAME_STAR_POWER = "GameStarPowerSnd";
// "Fast" goes before the closing "Snd", not after it: "GameStarPowerSnd" becomes
// "GameStarPowerFastSnd". Appending to the normal name would give a string that is not declared
// here.
inline constexpr std::string_view BGM_GAME_STAR_POWER_FAST = "GameStarPowerFastSnd";

// Dungeon, over world, under ground and water form a set that each of the seven characters has in
// full, with the same four endings. A new character needs all four to match the others.
inline constexpr std::string_view BGM_DUSKO_DUNGEON = "DuskoDungeonSnd";
inline constexpr std::string_view BGM_DUSKO_OVER_WORLD = "DuskoOverWorldSnd";
inline constexpr std::string_view BGM_DUSKO_UNDER_GROUND = "DuskoUnderGroundSnd";
inline constexpr std::string_view BGM_DUSKO_WATER = "DuskoWaterSnd";

inline constexpr std::string_view BGM_TAVRIN_DUNGEON = "TavrinDungeonSnd";
inline constexpr std::string_view BGM_TAVRIN_OVER_WORLD = "TavrinOverWorldSnd";
inline constexpr std::string_view BGM_TAVRIN_UNDER_GROUND = "TavrinUnderGroundSnd";
inline constexpr std::string_view BGM_TAVRIN_WATER = "TavrinWaterSnd";

inline constexpr std::string_view BGM_PELKO_DUNGEON = "PelkoDungeonSnd";
inline constexpr std::string_view BGM_PELKO_OVER_WORLD = "PelkoOverWorldSnd";
inline constexpr std::string_view BGM_PELKO_UNDER_GROUND = "PelkoUnderGroundSnd";
inline constexpr std::string_view BGM_PELKO_WATER = "PelkoWaterSnd";
// Pelko is the only character with hurried versions of the four area tracks. A "Fast" name built
// for another character, such as "DuskoDungeonFastSnd", matches nothing in this list.
inline constexpr std::string_view BGM_PELKO_DUNGEON_FAST = "PelkoDungeonFastSnd";
inline constexpr std::string_view BGM_PELKO_OVER_WORLD_FAST = "PelkoOverWorldFastSnd";
inline constexpr std::string_view BGM_PELKO_UNDER_GROUND_FAST = "PelkoUnderGroundFastSnd";
inline constexpr std::string_view BGM_PELKO_WATER_FAST = "PelkoWaterFastSnd";

inline constexpr std::string_view BGM_ZINTAR_DUNGEON = "ZintarDungeonSnd";
inline constexpr std::string_view BGM_ZINTAR_OVER_WORLD = "ZintarOverWorldSnd";
inline constexpr std::string_view BGM_ZINTAR_UNDER_GROUND = "ZintarUnderGroundSnd";
inline constexpr std::string_view BGM_ZINTAR_WATER = "ZintarWaterSnd";
// The seconds-left sound is a track for Zintar, Morlac and Jurok but an effect for Dusko, Tavrin
// and Orvane, and Pelko has none. Code that handles it for any character has to allow for all
// three cases, since a track is background music and an effect is not.
inline constexpr std::string_view BGM_ZINTAR_SECONDS_LEFT = "ZintarSecondsLeftSnd";

inline constexpr std::string_view BGM_ORVANE_DUNGEON = "OrvaneDungeonSnd";
inline constexpr std::string_view BGM_ORVANE_OVER_WORLD = "OrvaneOverWorldSnd";
inline constexpr std::string_view BGM_ORVANE_UNDER_GROUND = "OrvaneUnderGroundSnd";
inline constexpr std::string_view BGM_ORVANE_WATER = "OrvaneWaterSnd";

inline constexpr std::string_view BGM_MORLAC_DUNGEON = "MorlacDungeonSnd";
inline constexpr std::string_view BGM_MORLAC_OVER_WORLD = "MorlacOverWorldSnd";
inline constexpr std::string_view BGM_MORLAC_UNDER_GROUND = "MorlacUnderGroundSnd";
inline constexpr std::string_view BGM_MORLAC_WATER = "MorlacWaterSnd";
inline constexpr std::string_view BGM_MORLAC_SECONDS_LEFT = "MorlacSecondsLeftSnd";

inline constexpr std::string_view BGM_JUROK_DUNGEON = "JurokDungeonSnd";
inline constexpr std::string_view BGM_JUROK_OVER_WORLD = "JurokOverWorldSnd";
inline constexpr std::string_view BGM_JUROK_UNDER_GROUND = "JurokUnderGroundSnd";
inline constexpr std::string_view BGM_JUROK_WATER = "JurokWaterSnd";
inline constexpr std::string_view BGM_JUROK_SECONDS_LEFT = "JurokSecondsLeftSnd";

// Music pieces, played once.
inline constexpr std::string_view MFX_GAME_GAME_OVER = "GameGameOverSnd";

inline constexpr std::string_view MFX_DUSKO_INTRO = "DuskoIntroSnd";
inline constexpr std::string_view MFX_DUSKO_WIN = "DuskoWinSnd";

// Tavrin is the one character without an intro piece, so "TavrinIntroSnd" must not be assumed to
// exist. A select piece exists only for Tavrin and Pelko, and the two are named differently:
// "Select" here, "SelectCharacter" there.
inline constexpr std::string_view MFX_TAVRIN_SELECT = "TavrinSelectSnd";
inline constexpr std::string_view MFX_TAVRIN_WIN = "TavrinWinSnd";

// Dying is a piece of music for Pelko, Morlac and Jurok, and an effect for the other four. The
// difference is audible beyond the sound itself, because `SoundEntry::levelOffset` counts from
// separate reference levels for music and for effects.
inline constexpr std::string_view MFX_PELKO_DIE = "PelkoDieSnd";
inline constexpr std::string_view MFX_PELKO_INTRO = "PelkoIntroSnd";
inline constexpr std::string_view MFX_PELKO_SELECT_CHARACTER = "PelkoSelectCharacterSnd";
inline constexpr std::string_view MFX_PELKO_WIN = "PelkoWinSnd";
// A second win piece, which only Pelko has; the other six characters have just the plain one.
inline constexpr std::string_view MFX_PELKO_WIN_CASTLE = "PelkoWinCastleSnd";

inline constexpr std::string_view MFX_ZINTAR_INTRO = "ZintarIntroSnd";
inline constexpr std::string_view MFX_ZINTAR_WIN = "ZintarWinSnd";

inline constexpr std::string_view MFX_ORVANE_INTRO = "OrvaneIntroSnd";
inline constexpr std::string_view MFX_ORVANE_WIN = "OrvaneWinSnd";

inline constexpr std::string_view MFX_MORLAC_DIE = "MorlacDieSnd";
inline constexpr std::string_view MFX_MORLAC_INTRO = "MorlacIntroSnd";
inline constexpr std::string_view MFX_MORLAC_WIN = "MorlacWinSnd";

inline constexpr std::string_view MFX_JUROK_DIE = "JurokDieSnd";
inline constexpr std::string_view MFX_JUROK_INTRO = "JurokIntroSnd";
inline constexpr std::string_view MFX_JUROK_WIN = "JurokWinSnd";

// Effects.
inline constexpr std::string_view SFX_GAME_BRICK_BREAK = "GameBrickBreakSnd";
inline constexpr std::string_view SFX_GAME_BRIDGE_BREAK = "GameBridgeBreakSnd";
inline constexpr std::string_view SFX_GAME_CANON = "GameCanonSnd";
// Begins with the same words as the track "GameCharacterSelectSnd" but is a separate effect, so
// names have to be compared whole and not by how they begin.
inline constexpr std::string_view SFX_GAME_CHARACTER_SELECT_CURSOR = "GameCharacterSelectCursorSnd";
inline constexpr std::string_view SFX_GAME_COIN = "GameCoinSnd";
inline constexpr std::string_view SFX_GAME_FLAG_POLE = "GameFlagPoleSnd";
inline constexpr std::string_view SFX_GAME_GRAVOK_FALL = "GameGravokFallSnd";
inline constexpr std::string_view SFX_GAME_GRAVOK_FIRE = "GameGravokFireSnd";
inline constexpr std::string_view SFX_GAME_HIT_CEILING = "GameHitCeilingSnd";
inline constexpr std::string_view SFX_GAME_ITEM_APPEAR = "GameItemAppearSnd";
inline constexpr std::string_view SFX_GAME_KICK_SHELL = "GameKickShellSnd";
inline constexpr std::string_view SFX_GAME_NEW_LIFE = "GameNewLifeSnd";
inline constexpr std::string_view SFX_GAME_PAUSE = "GamePauseSnd";
inline constexpr std::string_view SFX_GAME_PIPE = "GamePipeSnd";
inline constexpr std::string_view SFX_GAME_POINTS = "GamePointsSnd";
inline constexpr std::string_view SFX_GAME_POWER_UP = "GamePowerUpSnd";
inline constexpr std::string_view SFX_GAME_STOMP = "GameStompSnd";
inline constexpr std::string_view SFX_GAME_VINE = "GameVineSnd";

// An effect, as for Tavrin, Zintar and Orvane; the remaining characters have their dying sound
// among the pieces.
inline constexpr std::string_view SFX_DUSKO_DIE = "DuskoDieSnd";
inline constexpr std::string_view SFX_DUSKO_ELECTRECUTE = "DuskoElectrecuteSnd";
inline constexpr std::string_view SFX_DUSKO_LAND = "DuskoLandSnd";
inline constexpr std::string_view SFX_DUSKO_MACHINE_GUN = "DuskoMachineGunSnd";
inline constexpr std::string_view SFX_DUSKO_NORMAL_SHOT = "DuskoNormalShotSnd";
inline constexpr std::string_view SFX_DUSKO_SECONDS_LEFT = "DuskoSecondsLeftSnd";
inline constexpr std::string_view SFX_DUSKO_SHOT_HIT = "DuskoShotHitSnd";
inline constexpr std::string_view SFX_DUSKO_SPREAD = "DuskoSpreadSnd";

inline constexpr std::string_view SFX_TAVRIN_BOOMERANG = "TavrinBoomerangSnd";
inline constexpr std::string_view SFX_TAVRIN_DIE = "TavrinDieSnd";
inline constexpr std::string_view SFX_TAVRIN_HIT_ENEMY = "TavrinHitEnemySnd";
inline constexpr std::string_view SFX_TAVRIN_SECONDS_LEFT = "TavrinSecondsLeftSnd";
inline constexpr std::string_view SFX_TAVRIN_SHOOT_SWORD = "TavrinShootSwordSnd";
inline constexpr std::string_view SFX_TAVRIN_STAB = "TavrinStabSnd";

inline constexpr std::string_view SFX_PELKO_FIREBALL = "PelkoFireballSnd";
// Pelko's jump comes in two sizes and there is no plain "PelkoJumpSnd", whereas Orvane and Jurok
// have a single jump sound each.
inline constexpr std::string_view SFX_PELKO_JUMP_BIG = "PelkoJumpBigSnd";
inline constexpr std::string_view SFX_PELKO_JUMP_SMALL = "PelkoJumpSmallSnd";

// Started by `ZintarChargeStartSnd::handOver`, 60 ms before the swell ends, so that no gap is
// heard between the two. With a swell of 1000 ms the loop would be asked for at 940 ms.
inline constexpr std::string_view SFX_ZINTAR_CHARGE_LOOP = "ZintarChargeLoopSnd";
inline constexpr std::string_view SFX_ZINTAR_CHARGE_SHOT = "ZintarChargeShotSnd";
// Equal to the name of the class `ZintarChargeStartSnd`, which does not use this constant: it
// reads the length of its sound through the name in the entry it is given.
inline constexpr std::string_view SFX_ZINTAR_CHARGE_START = "ZintarChargeStartSnd";
inline constexpr std::string_view SFX_ZINTAR_DIE = "ZintarDieSnd";
inline constexpr std::string_view SFX_ZINTAR_FIRE = "ZintarFireSnd";
inline constexpr std::string_view SFX_ZINTAR_HIT_ENEMY = "ZintarHitEnemySnd";
inline constexpr std::string_view SFX_ZINTAR_LAND = "ZintarLandSnd";
inline constexpr std::string_view SFX_ZINTAR_SHOOT = "ZintarShootSnd";
inline constexpr std::string_view SFX_ZINTAR_TELEPORT = "ZintarTeleportSnd";

inline constexpr std::string_view SFX_ORVANE_BOMB_EXPLODE = "OrvaneBombExplodeSnd";
inline constexpr std::string_view SFX_ORVANE_BOMB_SET = "OrvaneBombSetSnd";
inline constexpr std::string_view SFX_ORVANE_BULLET_PROOF = "OrvaneBulletProofSnd";
inline constexpr std::string_view SFX_ORVANE_DIE = "OrvaneDieSnd";
inline constexpr std::string_view SFX_ORVANE_HIT_ENEMY = "OrvaneHitEnemySnd";
inline constexpr std::string_view SFX_ORVANE_JUMP = "OrvaneJumpSnd";
inline constexpr std::string_view SFX_ORVANE_LAND = "OrvaneLandSnd";
inline constexpr std::string_view SFX_ORVANE_LONG_BEAM = "OrvaneLongBeamSnd";
inline constexpr std::string_view SFX_ORVANE_MORPH_BALL = "OrvaneMorphBallSnd";
inline constexpr std::string_view SFX_ORVANE_SECONDS_LEFT = "OrvaneSecondsLeftSnd";
inline constexpr std::string_view SFX_ORVANE_SHORT_BEAM = "OrvaneShortBeamSnd";
inline constexpr std::string_view SFX_ORVANE_STEP = "OrvaneStepSnd";
inline constexpr std::string_view SFX_ORVANE_WAVE_BEAM = "OrvaneWaveBeamSnd";

inline constexpr std::string_view SFX_MORLAC_AXE = "MorlacAxeSnd";
inline constexpr std::string_view SFX_MORLAC_FLAME_WHIP = "MorlacFlameWhipSnd";
inline constexpr std::string_view SFX_MORLAC_GET_BIG_HEART = "MorlacGetBigHeartSnd";
// One of three separate hit sounds of Morlac; the other two add what was hit, a candle or an
// enemy, before "Snd".
inline constexpr std::string_view SFX_MORLAC_HIT = "MorlacHitSnd";
inline constexpr std::string_view SFX_MORLAC_HIT_CANDLE = "MorlacHitCandleSnd";
inline constexpr std::string_view SFX_MORLAC_HIT_ENEMY = "MorlacHitEnemySnd";
inline constexpr std::string_view SFX_MORLAC_WHIP = "MorlacWhipSnd";

inline constexpr std::string_view SFX_JUROK_ATTACK = "JurokAttackSnd";
// Jurok's counterpart of the "HitEnemy" sounds of Tavrin, Zintar, Orvane and Morlac goes by
// another name, so it cannot be reached by putting the owner before "HitEnemySnd".
inline constexpr std::string_view SFX_JUROK_DAMAGE_ENEMY = "JurokDamageEnemySnd";
inline constexpr std::string_view SFX_JUROK_JUMP = "JurokJumpSnd";
inline constexpr std::string_view SFX_JUROK_TAKE_DAMAGE = "JurokTakeDamageSnd";
inline constexpr std::string_view SFX_JUROK_THROW_BIG_STAR = "JurokThrowBigStarSnd";
inline constexpr std::string_view SFX_JUROK_THROW_SMALL_STAR = "JurokThrowSmallStarSnd";

}
