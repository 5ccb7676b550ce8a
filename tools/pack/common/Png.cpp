/*
 * Saves an image through libpng's simplified interface.
 */
#include "common/Png.h"

#include <bit>
#include <png.h>

namespace drov::pack {

void writePng(const std::filesystem::path& path, const Image& image)
{
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    // A pixel is one integer with alpha in its top byte, so its bytes lie in memory as B, G, R, A
    // on little-endian machines.
    png.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    png.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr))
        throw std::runtime_error(path.string() + ": " + png.message);
}

}
