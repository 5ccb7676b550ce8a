#pragma once

#include "assets/Image.h"

#include <filesystem>

namespace drov::pack {

/// Writes the image as a PNG file; throws when that fails.
void writePng(const std::filesystem::path& path, const Image& image);

}
