/*
 * Keeps a map of decoding voices, which the game's calls change and mix() adds up, all under one
 * mutex. Each voice reads its own stream, goes back to its loop start while loops are left, and is
 * erased in the pull that finds it run out or faded away after a stop.
 */
#include "services/Mixer.h"

#include <algorithm>
#include <cmath>

namespace drov {

namespace {

std::int64_t toSamples(double ms)
{
    return std::llround(ms * SoundAsset::SAMPLE_RATE / 1000);
}

}

Mixer::Voice::Voice(const SoundAsset& sound, const Playback& playback)
    : stream(sound.ogg), loopsLeft(playback.loops), loopStart(toSamples(playback.loopStart)),
      volume(static_cast<float>(playback.volume))
{
    if (playback.start > 0)
        stream.seek(toSamples(playback.start));
}

bool Mixer::Voice::addTo(std::span<float> out)
{
    while (!out.empty()) {
        auto samples = stream.read(out.size());
        // An empty read is the end of the stream. The count is of repeats: with 2 the sound is
        // heard three times.
        if (samples.empty() && loopsLeft != 0) {
            if (loopsLeft != Playback::FOREVER)
                --loopsLeft;
            stream.seek(loopStart);
            samples = stream.read(out.size());
        }
        // Still nothing after going back means that there is nothing to loop, and trying on would
        // never end.
        if (samples.empty())
            return false;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            out[i] += samples[i] * volume;
            // The step is 0 until stop() sets it, so a playing voice keeps its volume.
            volume = std::max(0.0f, volume - fadePerSample);
        }
        out = out.subspan(samples.size());
    }
    return !stopped || volume > 0;
}

void Mixer::play(int voice, const SoundAsset& sound, const Playback& playback)
{
    // Opening a stream takes a moment, for which the device must not be kept waiting.
    auto opened = std::make_unique<Voice>(sound, playback);
    const std::scoped_lock lock(mutex);
    // A voice that already has this number is dropped here at once, without a fade.
    voices[voice] = std::move(opened);
}

void Mixer::setVolume(int voice, double volume)
{
    const std::scoped_lock lock(mutex);
    if (const auto playing = voices.find(voice); playing != voices.end())
        playing->second->volume = static_cast<float>(volume);
}

void Mixer::stop(int voice)
{
    const std::scoped_lock lock(mutex);
    if (const auto playing = voices.find(voice); playing != voices.end()) {
        playing->second->stopped = true;
        // From a volume of 0.5 each sample takes off 0.0025, so a loud voice and a soft one fade
        // equally long.
        playing->second->fadePerSample = playing->second->volume / FADE_OUT;
    }
}

void Mixer::mix(std::span<float> out)
{
    std::ranges::fill(out, 0.0f);
    const std::scoped_lock lock(mutex);
    for (auto voice = voices.begin(); voice != voices.end();)
        voice = voice->second->addTo(out) ? std::next(voice) : voices.erase(voice);
    for (float& sample : out)
        sample = std::clamp(sample, -1.0f, 1.0f);
}

}
