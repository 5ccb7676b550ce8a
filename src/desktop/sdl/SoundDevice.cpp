/*
 * Opens the default sound device in mono float, whose callback pulls samples from the mixer on
 * SDL's own thread until the destructor closes it.
 */
#include "sdl/SoundDevice.h"

#include "services/Mixer.h"

namespace drov {

namespace {

constexpr Uint16 BUFFER_SIZE = 512;  // samples, 12 ms
constexpr auto NO_DEVICE = "there is no sound device";

void fillBuffer(void* mixer, Uint8* buffer, int size)
{
    // SDL gives the size in bytes: 2048 of them are 512 floats.
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(buffer), size / sizeof(float)});
}

}

SoundDevice::SoundDevice(Mixer& mixer) : audio(SDL_INIT_AUDIO, NO_DEVICE)
{
    const SDL_AudioSpec wanted{.freq = SoundAsset::SAMPLE_RATE,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = BUFFER_SIZE,
                               .callback = fillBuffer,
                               .userdata = &mixer};
    // With no changes allowed, SDL converts for the hardware, so the callback can count on floats.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0)
        throw SdlError(NO_DEVICE);
    // A device opens paused.
    SDL_PauseAudioDevice(device, 0);
}

SoundDevice::~SoundDevice()
{
    // No callback runs after this, so the mixer must live until here.
    SDL_CloseAudioDevice(device);
}

}
