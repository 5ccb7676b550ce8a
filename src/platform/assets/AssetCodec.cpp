/*
 * Turns an asset into the payload of its pack entry and back. encodeAsset visits the variant with
 * an Encoder, which writes the kind's number, the name and then the asset's own fields.
 * decodeAsset runs a Decoder, which reads the number, picks the matching reader and insists that
 * no byte is left over. The two classes mirror each other, so a change to the order or type of a
 * field in one needs the same change in the other.
 */
#include "assets/AssetCodec.h"

#include "assets/ByteStream.h"

namespace drov {

namespace {

// The position of each enumerator is the number stored in the pack, so reordering them would make
// existing packs unreadable.
enum class Kind : std::uint32_t { Clip, Font, Sound, Text };

constexpr std::uint32_t LONGEST_SIDE = 1 << 15;  // art px
constexpr double LARGEST_MEASURE = 1 << 16;      // stage px, or a scale

class Encoder {
public:
    ByteWriter out;

    void operator()(const ClipDef& clip)
    {
        begin(Kind::Clip, clip.name);
        put(clip.frames);
    }

    void operator()(const Font& font)
    {
        begin(Kind::Font, font.name);
        // No count is written, because the array's size is fixed by the font's character range;
        // the decoder fills the same number of glyphs.
        for (const Image& glyph : font.glyphs)
            put(glyph);
    }

    void operator()(const SoundAsset& sound)
    {
        begin(Kind::Sound, sound.name);
        out.u32(sound.samples);
        out.sized(sound.ogg);
    }

    void operator()(const TextAsset& text)
    {
        begin(Kind::Text, text.name);
        out.sized(text.text);
    }

private:
    void begin(Kind kind, const std::string& name)
    {
        out.u32(static_cast<std::uint32_t>(kind));
        out.sized(name);
    }

    template <typename Item>
    void put(const std::vector<Item>& items)
    {
        out.u32(items.size());
        for (const Item& item : items)
            put(item);
    }

    void put(Point point)
    {
        out.real(point.x);
        out.real(point.y);
    }

    void put(const Image& image)
    {
        out.u32(image.width);
        out.u32(image.height);
        // The pixels carry no count of their own: the decoder works it out as width times height,
        // so the vector must hold exactly that many.
        for (const Argb pixel : image.pixels)
            out.u32(pixel);
    }

    void put(const Region& region)
    {
        out.sized(region.name);
        put(Point{region.rect.x, region.rect.y});
        put(Point{region.rect.width, region.rect.height});
    }

    void put(const Placement& child)
    {
        out.u32(static_cast<std::uint32_t>(child.kind));
        out.sized(child.name);
        out.sized(child.content);
        out.sized(child.label);
        put(child.position);
        put(child.scale);
        put(child.size);
    }

    void put(const FrameDef& frame)
    {
        out.sized(frame.label);
        put(frame.art);
        put(frame.artPosition);
        put(frame.regions);
        put(frame.children);
    }
};

void require(bool condition, const char* otherwise)
{
    if (!condition)
        throw PackError(otherwise);
}

/// The members of a braced list are evaluated in order, which is the order in which they were written.
class Decoder {
public:
    explicit Decoder(ByteView payload) : in(payload) {}

    Asset wholeAsset()
    {
        Asset result = asset();
        require(in.remaining() == 0, "an entry is longer than its asset");
        return result;
    }

private:
    Asset asset()
    {
        switch (static_cast<Kind>(in.u32())) {
        case Kind::Clip: return clip();
        case Kind::Font: return font();
        case Kind::Sound: return SoundAsset{text(), in.u32(), in.sized<Bytes>()};
        case Kind::Text: return TextAsset{text(), text()};
        }
        // The cast lets any 32-bit number into the switch, so one that matches no case ends up
        // here.
        throw PackError("an entry is of no known kind");
    }

    ClipDef clip()
    {
        // The label map is not part of the payload; it stays empty here and is filled when the
        // library takes the clip.
        ClipDef result{text(), list(&Decoder::frame)};
        require(!result.frames.empty(), "a clip has no frame");
        return result;
    }

    Font font()
    {
        Font result{text()};
        for (Image& glyph : result.glyphs) {
            glyph = image();
            // Font::lineHeight() reads the first glyph only, so all must share its height. The
            // first is compared with itself, which leaves just the test for more than 0.
            require(glyph.height > 0 && glyph.height == result.glyphs[0].height, "a font is uneven");
        }
        return result;
    }

    /// Grows item by item, so a false count runs out of bytes before it can claim memory.
    template <typename Item>
    std::vector<Item> list(Item (Decoder::*readItem)())
    {
        std::vector<Item> items;
        for (auto count = in.u32(); count > 0; --count)
            items.push_back((this->*readItem)());
        return items;
    }

    FrameDef frame() { return {text(), image(), point(), list(&Decoder::region), list(&Decoder::child)}; }
    Region region() { return {text(), {measure(), measure(), measure(), measure()}}; }
    Point point() { return {measure(), measure()}; }
    std::string text() { return in.sized<std::string>(); }

    Placement child()
    {
        const auto kind = in.u32();
        // Input is the last enumerator, so this comparison covers the whole enum and must follow
        // if a kind is added behind it.
        require(kind <= static_cast<std::uint32_t>(Placement::Kind::Input), "a child is of no known kind");
        return {static_cast<Placement::Kind>(kind), text(), text(), text(), point(), point(), point()};
    }

    double measure()
    {
        const double value = in.real();
        // A NaN fails this comparison too, as does an infinity, so neither gets into the geometry.
        require(std::abs(value) <= LARGEST_MEASURE, "a measure is out of range");
        return value;
    }

    Image image()
    {
        const std::size_t width = in.u32();
        const std::size_t height = in.u32();
        // Checking the sides first bounds the product below at 2^30, so it cannot overflow, and
        // makes the casts to int lossless.
        require(width <= LONGEST_SIDE && height <= LONGEST_SIDE, "a drawing is too large");
        // Tested before the image is allocated, so a false size cannot claim memory that the
        // payload does not back. A 3 by 2 drawing needs 6 pixels, hence 24 remaining bytes.
        require(width * height <= in.remaining() / sizeof(Argb), "a drawing lacks pixels");
        Image result(static_cast<int>(width), static_cast<int>(height));
        for (Argb& pixel : result.pixels)
            pixel = in.u32();
        return result;
    }

    ByteReader in;
};

}

Bytes encodeAsset(const Asset& asset)
{
    Encoder encoder;
    std::visit(encoder, asset);
    return std::move(encoder.out.bytes);
}

Asset decodeAsset(ByteView payload)
{
    return Decoder(payload).wholeAsset();
}

}
