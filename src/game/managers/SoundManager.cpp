/*
 * Plays effects from a queue or at once, and runs a single music track beside them. Entries are
 * compared by address, so each name must lead to the same `SoundEntry` every time. The choice of
 * track depends on the area, star power and low time. While the hurry-up jingle plays it holds
 * back the star music, and its completion calls `secondsLeftStart()`, which decides what follows.
 */
#include "managers/SoundManager.h"

#include "characters/Character.h"
#include "data/MusicTypes.h"
#include "level/Level.h"
#include "managers/EventManager.h"
#include "managers/StatManager.h"
#include "sound/ZintarChargeStartSnd.h"
#include "utils/Strings.h"

namespace drov {
namespace {

using namespace SoundNames;

std::string areaTrackName(const CastMember& character, std::string_view musicType)
{
    // Bonus areas have no track of their own here: Pelko gets the star power music, and the others
    // their water track.
    if (musicType == MusicTypes::BONUS) {
        if (character.num == Cast::PELKO.num)
            return std::string(BGM_GAME_STAR_POWER);
        musicType = MusicTypes::WATER;
    }
    return capitalised(character.key) + capitalised(musicType) + "Snd";
}

}

void SoundManager::playSound(std::string_view name)
{
    const SoundEntry* entry = &SoundLevels::of(name);
    if (std::ranges::find(queue, entry) == queue.end())
        queue.push_back(entry);
}

void SoundManager::removeStoredSound(std::string_view name)
{
    std::erase(queue, &SoundLevels::of(name));
}

void SoundManager::playStoredSounds()
{
    // The queue is emptied before the first sound starts, so a sound queued meanwhile waits for
    // the next call.
    for (const SoundEntry* entry : std::exchange(queue, {}))
        start(*entry);
}

void SoundManager::playSoundNow(std::string_view name)
{
    start(SoundLevels::of(name));
}

void SoundManager::start(const SoundEntry& entry)
{
    // An instance still playing is ended first, which keeps `live` to one sound per entry.
    stop(entry);
    if (entry.name == SFX_ZINTAR_CHARGE_START)
        live.push_back(create<ZintarChargeStartSnd>(entry));
    else
        live.push_back(create<CustomSound>(entry));
    live.back()->completed.listen([this, &entry] { stop(entry); });
}

void SoundManager::stop(const SoundEntry& entry)
{
    const auto sound = std::ranges::find(live, &entry, [](const auto& playing) { return &playing->entry; });
    if (sound == live.end())
        return;
    (*sound)->cleanUp();
    live.erase(sound);
}

bool SoundManager::isPlaying(std::string_view name) const
{
    return std::ranges::any_of(live, [name](const auto& sound) { return sound->entry.name == name; });
}

void SoundManager::removeSnd(std::string_view name)
{
    const SoundEntry& entry = SoundLevels::of(name);
    stop(entry);
    if (entry.loops())
        std::erase(queue, &entry);
}

void SoundManager::removeAllSounds()
{
    queue.clear();
    // The list is taken out first, so that the loop does not depend on `live` while sounds are
    // being cleaned up.
    for (const auto& sound : std::exchange(live, {}))
        sound->cleanUp();
    removeBgm();
}

void SoundManager::startBgm(std::string_view name)
{
    startTrack(name, From::Beginning);
}

void SoundManager::startTrack(std::string_view name, From from)
{
    const SoundEntry& entry = SoundLevels::of(name);
    removeBgm();
    bgm = create<CustomSound>(entry, from == From::LoopPoint ? entry.loopPoint : 0);
    // This tests the track just made. Only the jingle leads on to other music when it completes.
    if (hurryUpJingleIsOn())
        bgm->completed.listen([] { eventMngr().secondsLeftStart(); });
}

void SoundManager::removeBgm()
{
    if (bgm)
        std::exchange(bgm, nullptr)->cleanUp();
}

std::string_view SoundManager::bgmName() const
{
    return bgm ? bgm->entry.name : std::string_view();
}

void SoundManager::startLevel()
{
    startAreaMusic(level->previouslyVisitedArea ? From::LoopPoint : From::Beginning);
}

void SoundManager::startAreaMusic(From from)
{
    removeBgm();
    // The intro is played as an effect, which leaves `bgm` null; `starPwrEnd()` then starts no
    // music.
    if (level->bgmType == MusicTypes::INTRO)
        playSound(MFX_PELKO_INTRO);
    else
        startTrack(areaTrackName(player->identity, level->bgmType), from);
}

void SoundManager::startLowTimeMusic()
{
    // A character without a low-time sound hears the area music again from its beginning.
    if (player->secondsLeftSnd.empty())
        startAreaMusic(From::Beginning);
    else
        startBgm(player->secondsLeftSnd);
}

bool SoundManager::wantsLowTimeMusic() const
{
    return statMngr().secondsLeft && player->identity.secondsLeftSndIsBgm;
}

bool SoundManager::hurryUpJingleIsOn() const
{
    return bgmName() == BGM_GAME_SECONDS_LEFT_INTRO;
}

void SoundManager::starPwrStart()
{
    // The jingle is never cut short; its end brings the star music.
    if (!hurryUpJingleIsOn())
        startBgm(wantsLowTimeMusic() ? BGM_GAME_STAR_POWER_FAST : BGM_GAME_STAR_POWER);
}

void SoundManager::starPwrEnd()
{
    // During the jingle nothing is changed, as `secondsLeftStart()` will pick the music from the
    // player's state at that time.
    if (!bgm || hurryUpJingleIsOn())
        return;
    if (wantsLowTimeMusic())
        startLowTimeMusic();
    else
        startAreaMusic(From::LoopPoint);
}

void SoundManager::secondsLeftStart()
{
    // The jingle must be gone before `starPwrStart()` is called below, which does nothing while it
    // is the track.
    removeBgm();
    const bool hasLowTimeMusic = player->identity.secondsLeftSndIsBgm;
    // For some characters the low-time sound is music and is chosen below; for the rest it is an
    // effect played over the music.
    if (!hasLowTimeMusic)
        playSound(player->secondsLeftSnd);

    if (player->starPwrBgmShouldBePlaying)
        starPwrStart();
    else if (hasLowTimeMusic)
        startLowTimeMusic();
    else
        startAreaMusic(From::LoopPoint);
}

void SoundManager::pauseGame()
{
    if (bgm)
        bgm->pauseSound();
    pauseLoopingsSfx();
    playSoundNow(SFX_GAME_PAUSE);
}

void SoundManager::resumeGame()
{
    if (bgm)
        bgm->resumeSound();
    resumeLoopingSfx();
    playSound(SFX_GAME_PAUSE);
}

void SoundManager::pauseLoopingsSfx()
{
    for (const auto& sound : live) {
        if (sound->entry.loops())
            sound->pauseSound();
    }
}

void SoundManager::resumeLoopingSfx()
{
    for (const auto& sound : live)
        sound->resumeSound();
}

}
