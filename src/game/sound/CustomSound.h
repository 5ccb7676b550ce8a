#pragma once

#include "audio/Audio.h"
#include "sound/SoundLevels.h"

#include <optional>

namespace drov {

/// One sound of the catalogue being played: creating it plays it, at its volume and looping as its kind does.
class CustomSound : public Object {
public:
    /// `start` is in ms.
    explicit CustomSound(const SoundEntry& entry, double start = 0);

    const SoundEntry& entry;

    /// A sound that does not loop has played to its end.
    Signal<> completed;

    void pauseSound();
    void resumeSound();

    /// Stops it for good.
    virtual void cleanUp();

private:
    void playFrom(double position);

    std::shared_ptr<SoundChannel> channel;
    Connection channelEnd;
    std::optional<double> pausedAt;  ///< ms
};

}
