/*
 * Takes the art from the first frame of the clip "Icon" in a pack and saves it as a square PNG
 * icon.
 */
#include "assets/PackReader.h"
#include "common/Png.h"

#include <iostream>

using namespace drov;

namespace {

constexpr int ICON_SIZE = 128;  // px

/// The drawing at the largest whole multiple that fits, in the middle of the icon.
Image iconOf(const Image& art)
{
    // Art 40 px wide and high is scaled by 3 to 120, with 4 px left on each side. Art above 128
    // keeps scale 1 and gets negative offsets: at 200 wide, left is -36, and the icon shows the
    // middle from column 36.
    const int scale = std::max(1, ICON_SIZE / std::max(art.width, art.height));
    const int left = (ICON_SIZE - art.width * scale) / 2;
    const int top = (ICON_SIZE - art.height * scale) / 2;

    Image icon(ICON_SIZE, ICON_SIZE);
    for (int y = std::max(top, 0); y < ICON_SIZE && y < top + art.height * scale; ++y) {
        for (int x = std::max(left, 0); x < ICON_SIZE && x < left + art.width * scale; ++x)
            icon.at(x, y) = art.at((x - left) / scale, (y - top) / scale);
    }
    return icon;
}

}

int main(int argc, char** argv)
try {
    if (argc != 3)
        throw std::invalid_argument("usage: drovanta-icon PACK FILE.png");
    pack::writePng(argv[2], iconOf(loadPack(argv[1]).clip("Icon").frames.front().art));
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
