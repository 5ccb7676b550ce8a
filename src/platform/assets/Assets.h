#pragma once

#include "assets/Image.h"
#include "core/Geometry.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace drov {

/// An invisible named rectangle of a frame, such as a hit box, in stage pixels from the clip's origin.
struct Region {
    std::string name;
    Rect rect;
};

/// A child that a frame places in its clip.
struct Placement {
    enum class Kind { Clip, Text, Input };

    Kind kind = Kind::Clip;
    std::string name;     ///< unique in its frame; the same name in another frame is the same object
    std::string content;  ///< a clip's name, or a text's wording
    std::string label;    ///< the frame that a clip starts on; empty for its first
    Point position;
    Point scale{1, 1};
    Point size;  ///< of an input field
};

struct FrameDef {
    std::string label;  ///< often empty
    Image art;          ///< in art pixels; drawn beneath the children
    Point artPosition;  ///< the art's top-left corner, in stage pixels from the clip's origin
    std::vector<Region> regions;
    std::vector<Placement> children;
};

struct ClipDef {
    std::string name;
    std::vector<FrameDef> frames;                    ///< never empty
    std::map<std::string, int, std::less<>> labels;  ///< their frame numbers; the library fills it in
};

/// A pixel font for printable ASCII. A glyph is as wide as its advance and as high as the line.
struct Font {
    static constexpr char FIRST = ' ';
    static constexpr char LAST = '~';

    std::string name;
    std::array<Image, LAST - FIRST + 1> glyphs;  ///< in art pixels, white on transparent

    const Image& glyph(char c) const { return glyphs[(c >= FIRST && c <= LAST ? c : '?') - FIRST]; }
    int lineHeight() const { return glyphs[0].height * ART_PIXEL; }
};

/// A mono Ogg Vorbis stream.
struct SoundAsset {
    static constexpr int SAMPLE_RATE = 44100;

    std::string name;
    std::uint32_t samples = 0;
    std::vector<std::uint8_t> ogg;

    /// In ms.
    double length() const { return samples * 1000.0 / SAMPLE_RATE; }
};

/// A named document, such as the level description.
struct TextAsset {
    std::string name;
    std::string text;
};

}
