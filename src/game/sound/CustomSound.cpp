/*
 * Plays one catalogue entry on an audio channel and passes on the channel's end as `completed`.
 * Pausing stops the channel and keeps its position; resuming opens a new channel there.
 */
#include "sound/CustomSound.h"

#include "host/Runtime.h"

namespace drov {

CustomSound::CustomSound(const SoundEntry& entry, double start) : entry(entry)
{
    playFrom(start);
}

void CustomSound::playFrom(double position)
{
    channel = runtime().audio.play(entry.name, {.start = position,
                                                .loops = entry.loops() ? Playback::FOREVER : 0,
                                                .loopStart = static_cast<double>(entry.loopPoint),
                                                .volume = entry.volume()});
    channelEnd = channel->completed.connect([this] { completed.emit(); });
}

void CustomSound::pauseSound()
{
    // A sound that has already ended records no position, so `resumeSound` will not start it
    // again.
    if (!channel->playing())
        return;
    pausedAt = channel->position();
    channel->stop();
}

void CustomSound::resumeSound()
{
    // Taking the position out makes a second resume do nothing.
    if (pausedAt)
        playFrom(*std::exchange(pausedAt, std::nullopt));
}

void CustomSound::cleanUp()
{
    channel->stop();
}

}
