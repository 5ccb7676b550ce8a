#pragma once

#include "core/Object.h"
#include "display/Compositor.h"

namespace drov {

class Container;

/// Anything that can stand in the display list. Its parent is one of its owners.
class DisplayObject : public Object {
public:
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  ///< degrees, clockwise
    double alpha = 1;
    bool visible = true;

    /// Recolours the object and those of its children that have no filter of their own.
    const ColorMatrix* filter = nullptr;

    Container* parent() const { return holder; }
    void removeFromParent();

    void moveTo(double newX, double newY)
    {
        x = newX;
        y = newY;
    }

    /// From its own coordinates to its parent's.
    Matrix matrix() const { return Matrix::placement(x, y, scaleX, scaleY, rotation); }
    Point localToGlobal(Point local) const { return globalMatrix() * local; }
    Point globalToLocal(Point global) const { return globalMatrix().inverse() * global; }

    /// The extent of all that it holds, visible or not, in its own coordinates.
    virtual Rect localBounds() const = 0;

    /// The same in its parent's coordinates, so with its flip, scale and rotation.
    Rect bounds() const { return matrix() * localBounds(); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }

    /// These scale an upright object.
    void setWidth(double width);
    void setHeight(double height);

    /// Draws what it holds through `toTarget`, whatever its own placement, alpha and visibility.
    void drawInto(Image& target, const Matrix& toTarget) const;

    /// Where `Container::sortChildrenByLayer` puts it; higher is nearer.
    virtual int layer() const { return 0; }

protected:
    /// Draws its content, in its own coordinates.
    virtual void paint(const Compositor& compositor) const = 0;

    /// It has become a child of `parent()`.
    virtual void addedLsr() {}

    /// It has left its parent.
    virtual void removedLsr() {}

private:
    friend class Container;

    Matrix globalMatrix() const;

    Container* holder = nullptr;
};

}
