#pragma once

#include "assets/Assets.h"
#include "core/Object.h"
#include "core/Signal.h"
#include "time/Scheduler.h"

#include <string_view>

namespace drov {

/// How a sound is played. Times are in ms.
struct Playback {
    static constexpr int FOREVER = -1;

    double start = 0;
    int loops = 0;         ///< further passes after the first, or FOREVER
    double loopStart = 0;  ///< where each further pass begins
    double volume = 1;
};

/// What makes the sound audible. It only follows the channels, which keep time by the clock.
class Speakers {
public:
    virtual ~Speakers() = default;

    /// The sound outlives the speakers' use of it. A voice that reaches its end just falls silent.
    virtual void play(int voice, const SoundAsset& sound, const Playback& playback) = 0;
    virtual void setVolume(int voice, double volume) = 0;
    virtual void stop(int voice) = 0;
};

/// One sound being played. It plays on when nobody keeps it.
class SoundChannel : public Object {
public:
    SoundChannel(int voice, const SoundAsset& sound, const Playback& playback);

    /// The last pass has ended; not sent for a channel that was stopped.
    Signal<> completed;

    const SoundAsset& sound() const { return asset; }
    bool playing() const { return active; }
    double volume() const { return playback.volume; }

    /// In ms from the beginning of the sound; it stays where it was once the channel has ended.
    double position() const;

    void setVolume(double volume);
    void stop();

private:
    double duration() const;
    void end();

    int voice;
    const SoundAsset& asset;
    Playback playback;
    double startedAt;
    double endedAt = 0;
    bool active = true;
    Timer endTimer;
};

class Audio {
public:
    /// None by default: the game behaves the same without.
    Speakers* speakers = nullptr;

    Signal<const SoundChannel&> started;

    std::shared_ptr<SoundChannel> play(std::string_view name, const Playback& playback = {});
    void stopAll();

    /// The channels that are playing, oldest first.
    const std::vector<std::shared_ptr<SoundChannel>>& channels() const { return live; }

private:
    friend class SoundChannel;

    std::vector<std::shared_ptr<SoundChannel>> live;
    int lastVoice = 0;
};

}
