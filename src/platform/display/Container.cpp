/*
 * Keeps the list of children in step with each child's holder, and hands the drawing state down to
 * them. The list and the child's own holder are already up to date when its addedLsr or removedLsr
 * runs.
 */
#include "display/Container.h"

namespace drov {

Container::~Container()
{
    // Children that others still own outlive the container and must not point back to it.
    for (const auto& child : list)
        child->holder = nullptr;
}

std::size_t Container::childIndex(const DisplayObject& child) const
{
    return std::ranges::find(list, &child, &std::shared_ptr<DisplayObject>::get) - list.begin();
}

void Container::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index)
{
    const bool newcomer = !contains(*child);
    if (newcomer)
        child->removeFromParent();
    else
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(childIndex(*child)));

    DisplayObject& added = *child;
    // The index counts places after a moving child has left its old one; past the end means in
    // front.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), std::move(child));
    added.holder = this;
    if (newcomer)
        added.addedLsr();
}

void Container::removeChild(DisplayObject& child)
{
    if (!contains(child))
        return;
    const auto place = list.begin() + static_cast<std::ptrdiff_t>(childIndex(child));
    // Keeps an owner until removedLsr has returned, so the child can still hand out references to
    // itself there.
    const auto leaving = std::move(*place);
    list.erase(place);
    child.holder = nullptr;
    child.removedLsr();
}

void Container::removeAllChildren()
{
    for (const auto& child : std::exchange(list, {})) {
        child->holder = nullptr;
        child->removedLsr();
    }
}

void Container::sortChildrenByLayer()
{
    // An insertion sort: from one call to the next only a few newcomers are out of place.
    const auto layerOf = [](const auto& child) { return child->layer(); };
    int highest = list.empty() ? 0 : list.front()->layer();
    for (auto child = list.begin(); child != list.end(); ++child) {
        const int layer = layerOf(*child);
        // highest is the layer of the last child in the sorted part. With layers 0, 2, 1 the last
        // child moves to just before the 2; upper_bound puts it after its equals.
        if (layer >= highest)
            highest = layer;
        else
            std::rotate(std::ranges::upper_bound(list.begin(), child, layer, {}, layerOf), child, child + 1);
    }
}

Rect Container::localBounds() const
{
    Rect all;
    for (const auto& child : list)
        all = all.united(child->bounds());
    return all;
}

void Container::paint(const Compositor& compositor) const
{
    const Rect scissor =
        mask ? compositor.scissor.intersected(compositor.matrix * *mask) : compositor.scissor;
    for (const auto& child : list) {
        if (!child->visible || child->alpha <= 0)
            continue;
        // A child's own filter replaces the inherited one, while alphas multiply. Without the cap,
        // an alpha of 1.5 would turn 255 into 383 in shade, of which only the low 8 bits, 127,
        // would remain.
        child->paint({compositor.target, scissor, compositor.matrix * child->matrix(),
                      compositor.alpha * std::min(child->alpha, 1.0),
                      child->filter ? child->filter : compositor.filter});
    }
}

}
