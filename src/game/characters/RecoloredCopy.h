#pragma once

#include "display/Bitmap.h"

#include <array>

namespace drov {

/// Three colours: a character's key colours, or what stands in for them.
using ColorTriple = std::array<Argb, 3>;

/// What replaces the key colours in steps 1 to 3 of a colour cycle; step 0 shows the clip's own.
using CyclePalettes = std::array<ColorTriple, 3>;

/// A recoloured copy of a character, shown in its place.
class RecoloredCopy : public Bitmap {
public:
    /// From now on these key colours are replaced; a replacement of 0 leaves its colour alone.
    void setColors(const ColorTriple& keys, const ColorTriple& replacements);
    void useOriginalColors() { outColors = {}; }

    void redraw(const DisplayObject& original);

    /// Above everything else.
    int layer() const override { return 1; }

private:
    ColorTriple inColors{};
    ColorTriple outColors{};
};

}
