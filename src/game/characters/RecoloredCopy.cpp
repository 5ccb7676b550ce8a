#include "characters/RecoloredCopy.h"

namespace drov {

void RecoloredCopy::setColors(const ColorTriple& keys, const ColorTriple& replacements)
{
    inColors = keys;
    outColors = replacements;
    // Off by one, a pixel that has been replaced is not taken for the next key colour.
    for (Argb& color : outColors) {
        if (color != 0 && std::ranges::count(keys, color) > 0)
            ++color;
    }
}

void RecoloredCopy::redraw(const DisplayObject& original)
{
    capture(original);
    alpha = original.alpha;
    for (std::size_t i = 0; i < inColors.size(); ++i) {
        if (outColors[i] != 0)
            replaceColor(inColors[i], outColors[i]);
    }
}

}
