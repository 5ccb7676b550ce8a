/*
 * Compresses mono float samples into an Ogg Vorbis file held in a string. The constructor sets up
 * libvorbis and stores the headers, each write sends a chunk through analysis, packets and pages,
 * and finish ends the stream. Finish moves the bytes out, so it has to be the last call on an
 * encoder.
 */
#include "sounds/VorbisEncoder.h"

#include "assets/Assets.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace drov::pack {
namespace {

constexpr float QUALITY = 0.1f;      // about 55 kbit/s
constexpr std::size_t CHUNK = 4096;  // samples
// Ogg writes this number into each page, so a random one would make the bytes differ from run to
// run.
constexpr int STREAM_SERIAL = 1;

class Encoder {
public:
    Encoder()
    {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 1, SoundAsset::SAMPLE_RATE, QUALITY) != 0)
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        vorbis_analysis_init(&analysis, &info);
        vorbis_block_init(&analysis, &block);
        ogg_stream_init(&stream, STREAM_SERIAL);
        writeHeaders();
    }

    // The library's structs point at one another, so a copy would refer to the original's state
    // and free it twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder()
    {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&analysis);
        vorbis_info_clear(&info);
    }

    void write(std::span<const float> samples)
    {
        const int count = static_cast<int>(samples.size());
        std::ranges::copy(samples, vorbis_analysis_buffer(&analysis, count)[0]);
        encode(count);
    }

    std::string finish()
    {
        // A count of 0 ends the stream and releases the blocks that libvorbis still holds back.
        encode(0);
        writePages(ogg_stream_flush);
        return std::move(bytes);
    }

private:
    void writeHeaders()
    {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&analysis, &comment, &headers[0], &headers[1], &headers[2]);
        vorbis_comment_clear(&comment);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&stream, &header);
        // Vorbis audio has to begin on a fresh page, so the headers are flushed even though they
        // do not fill theirs.
        writePages(ogg_stream_flush);
    }

    /// Encodes the samples just put into the buffer; none means the end of the stream.
    void encode(int count)
    {
        vorbis_analysis_wrote(&analysis, count);
        while (vorbis_analysis_blockout(&analysis, &block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block, &packet);
            ogg_stream_packetin(&stream, &packet);
            writePages(ogg_stream_pageout);
        }
    }

    void writePages(int (*nextPage)(ogg_stream_state*, ogg_page*))
    {
        for (ogg_page page; nextPage(&stream, &page) != 0;) {
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info;
    vorbis_dsp_state analysis;
    vorbis_block block;
    ogg_stream_state stream;
    std::string bytes;
};

}

std::string encodeVorbis(std::span<const float> samples)
{
    Encoder encoder;
    // 10000 samples go in as 4096, 4096 and 1808. Without samples the loop does not run, which
    // matters because an empty write would end the stream.
    for (std::size_t at = 0; at < samples.size(); at += CHUNK)
        encoder.write(samples.subspan(at, std::min(CHUNK, samples.size() - at)));
    return encoder.finish();
}

}
