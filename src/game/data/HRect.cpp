/*
 * Measures a clip's named rectangle in level coordinates, looking it up again when the frame has
 * changed.
 */
#include "data/HRect.h"

#include "display/Clip.h"

namespace drov {

void HRect::getHitPoints(double x, double y)
{
    if (std::exchange(shapeFrame, owner.currentFrame()) != owner.currentFrame()) {
        if (const Rect* region = owner.region(name))
            shape = region;
    }
    if (!shape)
        return;

    Rect local = *shape;
    local.height += extraHeight;
    // Saved before it is overwritten, for finding the side of a contact.
    previous = hitBounds();
    setHitBounds(at(x, y, Matrix::placement(0, 0, owner.scaleX, owner.scaleY, owner.rotation) * local));
}

}
