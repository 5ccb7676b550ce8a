#pragma once

#include "sdl/Sdl.h"

namespace drov {

class Mixer;

/// Plays what the mixer makes, for as long as it exists.
class SoundDevice {
public:
    /// Throws an SdlError when there is no device.
    explicit SoundDevice(Mixer& mixer);
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

private:
    SdlSubsystem audio;
    SDL_AudioDeviceID device = 0;
};

}
