#pragma once

#include "managers/MainManager.h"
#include "sound/SoundNames.h"

#include <string_view>

namespace drov {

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

    /// Stops the sound if it is playing.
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
};

inline SoundManager& sndMngr()
{
    return SoundManager::instance();
}

}
