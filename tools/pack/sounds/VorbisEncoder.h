#pragma once

#include <span>
#include <string>

namespace drov::pack {

/// The bytes of a mono Ogg Vorbis file of exactly these samples. The same samples give the same bytes.
std::string encodeVorbis(std::span<const float> samples);

}
