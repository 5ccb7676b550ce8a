#pragma once

#include "audio/Audio.h"
#include "services/VorbisStream.h"

#include <map>
#include <memory>
#include <mutex>

namespace drov {

/// Adds the playing sounds up into one mono signal. The game's thread directs it; the sound device's pulls.
class Mixer : public Speakers {
public:
    /// A voice that is stopped dies away over this many samples; cut off at once, it would click.
    static constexpr int FADE_OUT = 200;

    void play(int voice, const SoundAsset& sound, const Playback& playback) override;
    void setVolume(int voice, double volume) override;
    void stop(int voice) override;

    /// Fills `out` with the next samples, from -1 to 1, at SoundAsset::SAMPLE_RATE.
    void mix(std::span<float> out);

private:
    struct Voice {
        Voice(const SoundAsset& sound, const Playback& playback);

        /// Whether the voice has more to play.
        bool addTo(std::span<float> out);

        VorbisStream stream;
        int loopsLeft;
        std::int64_t loopStart;  ///< in samples
        float volume;
        bool stopped = false;
        float fadePerSample = 0;
    };

    std::mutex mutex;
    std::map<int, std::unique_ptr<Voice>> voices;
};

}
