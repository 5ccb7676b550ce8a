/*
 * Paints one area as a picture, with the map cut into bands that are stacked below each other.
 * paint lays down the backdrop, then scenery, other terrain and objects, so later layers cover
 * earlier ones. The paint methods work in map coordinates, as if the map were one long strip;
 * pixel alone folds these into bands, and plot clips and blends before calling it. Where a tile's
 * drawing is missing, a plain coloured shape takes its place, so a map can be painted before the
 * art is finished.
 */
#include "levels/MapPainter.h"

#include "common/Blend.h"
#include "levels/CellText.h"
#include "levels/Objects.h"

#include <algorithm>

namespace drov::pack::levels {

namespace {

// All lengths are in art pixels.
constexpr int TILE = 16;
constexpr int BAND_WIDTH = 64 * TILE;
constexpr int BAND_HEIGHT = AREA_ROWS * TILE;
constexpr int RULER_HEIGHT = 8;
constexpr int RULER_STEP = 8 * TILE;
constexpr int BACKDROP_WIDTH = 16 * TILE;

constexpr Argb PAGE = 0xFF1C1424;
constexpr Argb MISSING_BACKDROP = 0xFF405878;
constexpr Argb MISSING_SOLID = 0xFFB08858;
constexpr Argb MISSING_SCENERY = 0xFF609860;
constexpr Argb MISSING_OBJECT = 0xFFFF00FF;
constexpr Argb SECRET = OPAQUE_WHITE;

struct Mark {
    std::string_view word;
    Argb color;
};
// The first word found in the cell decides the colour. The empty word matches everything and so
// must stay last; it ensures that the search finds a mark.
constexpr Mark MARKS[] = {{"playerStart", 0xFF30FF30}, {"halfwayPoint", 0xFF30FF30},
                          {"Transporter", 0xFF30FFFF}, {"vine", 0xFF30FFFF},
                          {"teleporter", 0xFFC070FF},  {"", 0xFFFF9020}};

/// How far the things that swing go to either side of their place.
struct Swing {
    std::string_view word;
    int x, y;
};
// Each reach counts to both sides: 30 gives a bar 61 pixels wide. The height of the band as reach
// covers the full column, since plot clips the rest.
constexpr Swing SWINGS[] = {{"waveHorizontal", 30, 0},
                            {"waveVertical", 0, 75},
                            {"=constant", 0, BAND_HEIGHT},
                            {"CarapoHorizontal", 42, 0},
                            {"WingedCarapoRed", 0, 42}};

class MapPainter {
public:
    // The number of bands is rounded up: 100 columns are 1600 pixels, which need 2 bands of 248
    // rows each, so the picture is 1024 by 496.
    MapPainter(const Area& painted, const Art& drawings)
        : area(painted), art(drawings), width(area.width() * TILE),
          picture(std::min(width, BAND_WIDTH),
                  (width + BAND_WIDTH - 1) / BAND_WIDTH * (BAND_HEIGHT + RULER_HEIGHT), PAGE)
    {
    }

    Image paint()
    {
        paintBackdrop();
        const auto spots = area.spots();
        for (const bool scenery : {true, false})
            for (const Spot spot : spots)
                if (area[spot].terrain != BLANK_CELL
                    && (terrainClip(area[spot].terrain) == "Scenery") == scenery)
                    paintTerrain(spot);
        for (const Spot spot : spots)
            if (area[spot].object != BLANK_CELL)
                paintObject(spot);
        return std::move(picture);
    }

private:
    Argb& pixel(int x, int y)
    {
        // For example, x = 1100 lands in column 76 of the second band, 248 rows further down.
        return picture.at(x % BAND_WIDTH, x / BAND_WIDTH * (BAND_HEIGHT + RULER_HEIGHT) + y);
    }

    void plot(int x, int y, Argb color)
    {
        // Without the limit on y, a tall shape would run into the ruler and the next band.
        if (x >= 0 && x < width && y >= 0 && y < BAND_HEIGHT)
            pixel(x, y) = blend(pixel(x, y), color);
    }

    void fill(int left, int top, int w, int h, Argb color)
    {
        for (int y = top; y < top + h; ++y)
            for (int x = left; x < left + w; ++x)
                plot(x, y, color);
    }

    void outline(int left, int top, int w, int h, Argb color)
    {
        fill(left, top, w, 1, color);
        fill(left, top + h - 1, w, 1, color);
        fill(left, top, 1, h, color);
        fill(left + w - 1, top, 1, h, color);
    }

    void draw(const FrameDef& frame, int x, int y)
    {
        const auto inArt = [](double stage) { return static_cast<int>(stage / ART_PIXEL); };
        for (int row = 0; row < frame.art.height; ++row)
            for (int column = 0; column < frame.art.width; ++column)
                plot(x + inArt(frame.artPosition.x) + column, y + inArt(frame.artPosition.y) + row,
                     frame.art.at(column, row));
        // Children are drawn after their parent's own art and so lie on top; one whose clip or
        // label is missing is left out.
        for (const Placement& child : frame.children)
            if (const FrameDef* inner = art.frame(child.content, child.label))
                draw(*inner, x + inArt(child.position.x), y + inArt(child.position.y));
    }

    void paintBackdrop()
    {
        fill(0, 0, width, BAND_HEIGHT, MISSING_BACKDROP);
        if (const FrameDef* backdrop = art.frame("Background", area.theme.name))
            for (int x = 0; x < width; x += BACKDROP_WIDTH)
                draw(*backdrop, x, 0);
        // The ruler lies below the band, where plot would clip it, so its ticks go straight to
        // pixel, one every 8 tiles.
        for (int x = 0; x < width; x += RULER_STEP)
            for (int y = 0; y < RULER_HEIGHT / 2; ++y)
                pixel(x, BAND_HEIGHT + y) = OPAQUE_WHITE;
    }

    static int leftOf(Spot spot, std::string_view cell)
    {
        return spot.column * TILE + (contains(cell, "&&shiftRight") ? TILE / 2 : 0);
    }

    void paintTerrain(Spot spot)
    {
        const std::string& cell = area[spot].terrain;
        const int x = leftOf(spot, cell);
        const int y = spot.row * TILE;
        if (contains(cell, "Invisible"))
            return outline(x, y, TILE, TILE, SECRET);

        // A spring is placed by the middle of its tile's bottom edge, other terrain by the top
        // left corner.
        const FrameDef* frame = art.terrain(cell);
        if (!frame && isSolid(cell))
            fill(x, y, TILE, TILE, MISSING_SOLID);
        else if (!frame)
            outline(x, y, TILE, TILE, MISSING_SCENERY);
        else if (terrainClip(cell) == "SpringObj")
            draw(*frame, x + TILE / 2, y + TILE);
        else
            draw(*frame, x, y);

        if (contains(cell, "&&charVert"))
            outline(x, y, TILE, TILE, SECRET);
    }

    void paintObject(Spot spot)
    {
        const std::string& cell = area[spot].object;
        // The area must have passed checkCells, which refuses objects without a kind, as the kind
        // is used here without a test.
        const ObjectKind& kind = *objectKind(cell);
        const int x = leftOf(spot, cell);
        const int y = spot.row * TILE;
        if (kind.clip.empty()) {
            const auto mark =
                std::ranges::find_if(MARKS, [&](const Mark& m) { return contains(cell, m.word); });
            outline(x + 2, y + 2, TILE - 4, TILE - 4, mark->color);
            return outline(x + 3, y + 3, TILE - 6, TILE - 6, mark->color);
        }

        const int middle = x + TILE / 2;
        for (const Swing& swing : SWINGS)
            if (contains(cell, swing.word))
                fill(middle - swing.x, y - 1 - swing.y, 2 * swing.x + 1, 2 * swing.y + 1, SECRET);

        if (kind.clip == "Platform")
            return paintPlatform(cell, middle, y);
        // These two are placed by the centre of the tile, the rest drawn here by the middle of its
        // bottom edge.
        const bool centred = kind.clip == "FireBar" || kind.clip == "LavaFireBall";
        if (const FrameDef* frame = art.frame(kind.clip, kind.label))
            draw(*frame, middle, y + (centred ? TILE / 2 : TILE));
        else
            fill(x + 4, y + 4, TILE - 8, TILE - 8, MISSING_OBJECT);
    }

    void paintPlatform(const std::string& cell, int middle, int top)
    {
        const std::string digit = contains(cell, "&&width=") ? valueOf(cell, "width") : "6";
        // The width counts half tiles: the default 6 gives 48 pixels.
        const int span = std::stoi(digit) * TILE / 2;
        if (const FrameDef* frame =
                art.frame("Platform", (contains(cell, "Cloud") ? "cloud-" : "normal-") + digit))
            draw(*frame, middle, top);
        else
            fill(middle - span / 2, top, span, TILE / 2, MISSING_OBJECT);
        if (contains(cell, "&&charHorz"))
            outline(middle - span / 2, top, span, TILE / 2, SECRET);
    }

    // The order of these members matters: picture is sized from width, and width from area, and
    // members are initialised in the order of declaration.
    const Area& area;
    const Art& art;
    int width;
    Image picture;
};

}

Image paintMap(const Area& area, const Art& art)
{
    return MapPainter(area, art).paint();
}

}
