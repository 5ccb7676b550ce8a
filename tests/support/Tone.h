/*
 * Makes a small mono Ogg Vorbis sound in memory, so a test has known audio without a file. The
 * header packets go first, then the signal is encoded block by block, and each packet is paged
 * straight into the asset.
 */
#pragma once

#include "assets/Assets.h"

#include <vorbis/vorbisenc.h>

namespace drov {

/// A rising tone at half of full scale, so that no stretch of it is like another.
inline SoundAsset risingTone(int samples, int sampleRate = SoundAsset::SAMPLE_RATE)
{
    SoundAsset sound{"Tone", static_cast<std::uint32_t>(samples)};
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state encoder;
    vorbis_block block;
    ogg_stream_state stream;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, sampleRate, 0.5f);
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&encoder, &info);
    vorbis_block_init(&encoder, &block);
    ogg_stream_init(&stream, 1);

    const auto put = [&](ogg_packet& packet) {
        ogg_stream_packetin(&stream, &packet);
        // Flushing forces a page out after each packet, so none stays behind in the stream and the
        // audio starts on a page of its own, as Vorbis requires.
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
            sound.ogg.insert(sound.ogg.end(), page.header, page.header + page.header_len);
            sound.ogg.insert(sound.ogg.end(), page.body, page.body + page.body_len);
        }
    };
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    std::ranges::for_each(headers, put);

    float* signal = vorbis_analysis_buffer(&encoder, samples)[0];
    // The phase grows by about 0.05 per sample at first and by 0.25 at sample 10'000.
    for (int i = 0; i < samples; ++i)
        signal[i] = static_cast<float>(0.5 * std::sin(0.05 * i + 1e-5 * i * i));
    vorbis_analysis_wrote(&encoder, samples);
    // Writing zero samples marks the end, which lets the encoder hand out its last blocks.
    vorbis_analysis_wrote(&encoder, 0);
    for (ogg_packet packet; vorbis_analysis_blockout(&encoder, &block) == 1; put(packet))
        vorbis_analysis(&block, &packet);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return sound;
}

}
