#pragma once

#include "display/DisplayObject.h"

#include <vector>

namespace drov {

/// A display object that holds others, from back to front.
class Container : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    ~Container() override;

    /// Nothing shows outside this rectangle of its own coordinates.
    std::optional<Rect> mask;

    const Children& children() const { return list; }
    bool contains(const DisplayObject& child) const { return child.parent() == this; }
    std::size_t childIndex(const DisplayObject& child) const;

    /// Puts the child in front. One that is a child already only moves.
    void addChild(std::shared_ptr<DisplayObject> child) { addChildAt(std::move(child), list.size()); }
    void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);

    /// Creates a `T` and puts it in front.
    template <typename T, typename... Args>
    std::shared_ptr<T> add(Args&&... args)
    {
        auto child = create<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Does nothing for an object that is not its child.
    void removeChild(DisplayObject& child);
    void removeAllChildren();

    /// Children of one layer keep their order.
    void sortChildrenByLayer();

    Rect localBounds() const override;

protected:
    void paint(const Compositor& compositor) const override;

private:
    Children list;
};

}
