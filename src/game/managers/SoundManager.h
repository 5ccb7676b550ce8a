#pragma once

#include "managers/MainManager.h"
#include "sound/SoundNames.h"

#include <memory>
#include <string_view>
#include <vector>

namespace drov {

class CustomSound;
struct SoundEntry;

/// Plays sounds by name, at most one instance of each, and the one music track.
class SoundManager final : public MainManager, public Singleton<SoundManager> {
public:
    /// Queues the sound: however often it is asked for in a tick, it starts once, at the tick's end.
    void playSound(std::string_view name);
    void removeStoredSound(std::string_view name);
    void playStoredSounds();
    void playSoundNow(std::string_view name);

    /// Whether the sound has been started and has neither ended nor been removed.
    bool isPlaying(std::string_view name) const;

    /// Stops the sound if it is playing. A looping effect also leaves the queue: nothing would stop it later.
    void removeSnd(std::string_view name);
    void removeAllSounds();

    void startBgm(std::string_view name);
    void removeBgm();

    /// The name of the music track; empty when there is none.
    std::string_view bgmName() const;

    /// The music of an area that has just been built or restored.
    void startLevel();
    void starPwrStart();
    void starPwrEnd();

    /// The music once the hurry-up jingle is over.
    void secondsLeftStart();

    void pauseGame();
    void resumeGame();
    void pauseLoopingsSfx();
    void resumeLoopingSfx();

private:
    /// Music that the player has heard before skips its introduction.
    enum class From { Beginning, LoopPoint };

    void start(const SoundEntry& entry);
    void stop(const SoundEntry& entry);
    void startTrack(std::string_view name, From from);
    void startAreaMusic(From from);
    void startLowTimeMusic();
    bool wantsLowTimeMusic() const;
    bool hurryUpJingleIsOn() const;

    std::vector<const SoundEntry*> queue;
    std::vector<std::shared_ptr<CustomSound>> live;  ///< effects and pieces; never the track
    std::shared_ptr<CustomSound> bgm;
};

inline SoundManager& sndMngr()
{
    return SoundManager::instance();
}

}
