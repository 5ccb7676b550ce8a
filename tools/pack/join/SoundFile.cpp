/*
 * Checks an Ogg Vorbis file's channels, rate and length through vorbisfile, then packs the whole
 * file, still compressed, beside its length in samples.
 */
#include "join/SoundFile.h"

#include "common/Files.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace drov::pack {

SoundAsset readSound(const std::filesystem::path& path)
{
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        throw std::runtime_error(path.string() + ": is not an Ogg Vorbis file");
    // The info is copied, because ov_clear frees what ov_info points to.
    const vorbis_info info = *ov_info(&file, -1);
    const auto samples = ov_pcm_total(&file, -1);
    ov_clear(&file);
    if (info.channels != 1 || info.rate != SoundAsset::SAMPLE_RATE || samples <= 0)
        throw std::runtime_error(path.string() + ": is not a mono sound at 44100 Hz");

    const std::string ogg = readFile(path);
    return {path.stem().string(), static_cast<std::uint32_t>(samples), {ogg.begin(), ogg.end()}};
}

}
