/*
 * Ties an object to the containers above it: the global matrix is built by recursion up to the
 * root, and removal goes through the parent.
 */
#include "display/DisplayObject.h"

#include "display/Container.h"

namespace drov {

void DisplayObject::removeFromParent()
{
    if (holder)
        holder->removeChild(*this);
}

Matrix DisplayObject::globalMatrix() const
{
    return holder ? holder->globalMatrix() * matrix() : matrix();
}

void DisplayObject::setWidth(double width)
{
    // The natural size leaves out the scale, and a flip is kept: a width of 20 for a natural 40 at
    // scale -1 gives -0.5.
    if (const double natural = localBounds().width; natural > 0)
        scaleX = std::copysign(width / natural, scaleX);
}

void DisplayObject::setHeight(double height)
{
    if (const double natural = localBounds().height; natural > 0)
        scaleY = std::copysign(height / natural, scaleY);
}

void DisplayObject::drawInto(Image& target, const Matrix& toTarget) const
{
    paint({&target, {0, 0, 1.0 * target.width, 1.0 * target.height}, toTarget, 1, filter});
}

}
