/*
 * Plays sounds by the scheduler's clock, with speakers optional. Audio::play() looks up the sound,
 * brings its times into range, lists a channel, starts the speakers and then announces it. Both
 * the timer and stop() take a channel off the list through end(), but only the timer sends
 * completed.
 */
#include "audio/Audio.h"

#include "host/Runtime.h"

namespace drov {

SoundChannel::SoundChannel(int voice, const SoundAsset& sound, const Playback& playback)
    : voice(voice), asset(sound), playback(playback), startedAt(runtime().scheduler.now()), endTimer([this] {
          end();
          completed.emit();
      })
{
    if (playback.loops != Playback::FOREVER)
        endTimer.start(duration());
}

double SoundChannel::duration() const
{
    // A 1000 ms sound started at 200 with 2 loops from 400 lasts 800 + 2 * 600 = 2000 ms.
    return asset.length() - playback.start + playback.loops * (asset.length() - playback.loopStart);
}

double SoundChannel::position() const
{
    const double played = (active ? runtime().scheduler.now() : endedAt) - startedAt;
    const double pastFirstEnd = playback.start + played - asset.length();
    if (pastFirstEnd < 0)
        return playback.start + played;
    // At the very end the remainder below would be 0 and give the loop start, so the sound's
    // length is returned instead. In the example of duration(), 1500 ms played is 700 past the
    // first end, hence 400 + 700 mod 600 = 500.
    if (playback.loops != Playback::FOREVER && played >= duration())
        return asset.length();
    return playback.loopStart + std::fmod(pastFirstEnd, asset.length() - playback.loopStart);
}

void SoundChannel::setVolume(double volume)
{
    playback.volume = volume;
    if (Speakers* speakers = runtime().audio.speakers; speakers && active)
        speakers->setVolume(voice, volume);
}

void SoundChannel::stop()
{
    if (!active)
        return;
    if (Speakers* speakers = runtime().audio.speakers)
        speakers->stop(voice);
    end();
}

void SoundChannel::end()
{
    active = false;
    endedAt = runtime().scheduler.now();
    endTimer.stop();
    std::erase_if(runtime().audio.live, [this](const auto& channel) { return channel.get() == this; });
}

std::shared_ptr<SoundChannel> Audio::play(std::string_view name, const Playback& playback)
{
    const SoundAsset& sound = runtime().assets.sound(name);
    Playback within = playback;
    within.start = std::clamp(playback.start, 0.0, sound.length());
    if (playback.loopStart < 0 || playback.loopStart >= sound.length())
        within.loopStart = 0;

    auto channel = create<SoundChannel>(++lastVoice, sound, within);
    live.push_back(channel);
    if (speakers)
        speakers->play(lastVoice, sound, within);
    started.emit(*channel);
    return channel;
}

void Audio::stopAll()
{
    // stop() erases the channel from this list by way of end(), so the loop takes the last one
    // each time instead of iterating.
    while (!live.empty())
        live.back()->stop();
}

}
