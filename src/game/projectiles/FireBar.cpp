/*
 * A turning bar of flames that is hit-tested by its drawn pixels. updateStats() turns the whole
 * clip, animate() steps each flame in it, and covers() compares boxes first and only then draws
 * the clip as it stands and tests the picture.
 */
#include "projectiles/FireBar.h"

#include "customClasses/MCAnimator.h"
#include "display/Bitmap.h"

namespace drov {
namespace {

constexpr double ROTATE_SPEED = 106;  // degrees a second
constexpr unsigned OPAQUE = 255;

}

// "Left" wins over "Right" in the cell's name, and a cell with neither turns anticlockwise.
FireBar::FireBar(Cell cell)
    : Projectile("FireBar", Origin::Enemy),
      clockwise(drov::contains(cell.name(), "Right") && !cell.has("Left"))
{
    setStopFrame(cell.has("Long") ? "long" : "short");
    if (cell.has("Left"))
        scaleX = -1;
    destroyOffScreen = false;
    defyGrav = pixelExact = animatesInFreeze = true;
    hitDistOver = static_cast<int>(height());
}

void FireBar::updateStats()
{
    Projectile::updateStats();
    rotation += (clockwise ? ROTATE_SPEED : -ROTATE_SPEED) * dt;
}

void FireBar::animate(AnimClock)
{
    for (const auto& child : children()) {
        // The cast is unchecked, so everything placed inside the bar has to be a Clip.
        auto& flame = static_cast<Clip&>(*child);
        MCAnimator::animate(flame);
        MCAnimator::wrap(flame, "start", "end");
    }
}

bool FireBar::covers(const Rect& area)
{
    // The picture is only worth drawing when there is a chance of a hit.
    if (!overlaps(at(0, 0, area)))
        return false;
    const auto picture = create<Bitmap>();
    picture->capture(*this);
    return picture->hitTest(area, OPAQUE);
}

}
