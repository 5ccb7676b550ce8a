/*
 * Turns a frame's canvas of colour keys into an image. Steps change the draft and overlay merges
 * palettes into it; finish then resolves each key, blends the glaze over it and applies the flash.
 * It changes nothing in the draft.
 */
#include "clips/FrameDraft.h"

#include "common/Blend.h"

namespace drov::pack {

namespace {

constexpr unsigned DARK_BELOW = 72;   // brightness, of 255
constexpr unsigned LIGHT_FROM = 168;  // brightness, of 255

Argb flashed(Argb color)
{
    // The weights add up to 100, so the result stays within 0 to 255. Pure red gives 30 * 255 /
    // 100 = 76, which is in the middle band and stays red.
    const unsigned brightness =
        (30 * (color >> 16 & 0xFF) + 59 * (color >> 8 & 0xFF) + 11 * (color & 0xFF)) / 100;
    if (alphaOf(color) == 0)
        return TRANSPARENT;
    if (brightness < DARK_BELOW)
        return 0xFF0000FF;
    return brightness < LIGHT_FROM ? 0xFFFF0000 : 0xFF00FF00;
}

std::optional<Argb> lookUp(Cell cell, const Palette& frameColors)
{
    // The palette that the cell brought along goes first; keys it lacks fall back to the frame's.
    for (const Palette* palette : {cell.palette, &frameColors}) {
        if (!palette)
            continue;
        if (const auto entry = palette->find(cell.key); entry != palette->end())
            return entry->second;
    }
    return std::nullopt;
}

}

void FrameDraft::overlay(const Palette& palette)
{
    for (const auto& [key, color] : palette)
        colors[key] = color;
}

FrameDef FrameDraft::finish(const std::string& label, const Statement& frame) const
{
    const Box box = extent ? *extent : canvas.drawnBox();
    Image art(box.width, box.height);
    box.forEach([&](int x, int y) {
        const Cell cell = canvas.at(x, y);
        if (cell.blank())
            return;
        const auto color = lookUp(cell, colors);
        if (!color) {
            frame.fail(std::string("unknown colour '") + cell.key + "' at " + std::to_string(x) + ','
                       + std::to_string(y) + " of frame '" + frame.words[1] + "'");
        }
        const Argb glazed = blend(*color, cell.glaze);
        // Canvas positions are shifted so that the box's corner becomes pixel 0,0.
        art.at(x - box.x, y - box.y) = flash ? flashed(glazed) : glazed;
    });
    return {label, std::move(art), {1.0 * box.x * ART_PIXEL, 1.0 * box.y * ART_PIXEL}, regions, children};
}

}
