/*
 * Keeps the children of a drawn clip in step with the frame shown. Both forms of gotoAndStop end
 * in placeChildren, which takes off the display what the new frame lacks and puts the rest in
 * drawing order. A named child gets one slot, made on first demand and kept as long as the clip,
 * so it keeps its state while off the display. Slots hold raw pointers into the clip's definition,
 * which has to outlive the clip.
 */
#include "display/Clip.h"

#include "display/TextField.h"
#include "host/Runtime.h"

namespace drov {
namespace {

const ClipDef BLANK{"", {FrameDef{}}};

template <typename Named>
const Named* findNamed(const std::vector<Named>& all, std::string_view name)
{
    const auto found = std::ranges::find(all, name, &Named::name);
    return found == all.end() ? nullptr : &*found;
}

void apply(const Placement& placement, DisplayObject& object)
{
    object.moveTo(placement.position.x, placement.position.y);
    object.scaleX = placement.scale.x;
    object.scaleY = placement.scale.y;
}

std::shared_ptr<DisplayObject> make(const Placement& placement)
{
    if (placement.kind == Placement::Kind::Clip)
        return create<Clip>(placement.content, placement.label);
    auto field = create<TextField>(placement.content);
    if (placement.kind == Placement::Kind::Input)
        field->makeInput(placement.size.x, placement.size.y);
    return field;
}

}

Clip::Clip(std::string_view name, std::string_view label)
    : def(name.empty() ? &BLANK : &runtime().assets.clip(name))
{
    if (label.empty())
        gotoAndStop(1);
    else
        gotoAndStop(label);
}

const std::string& Clip::currentLabel() const
{
    // With labels on frames 1 and 4 alone, frame 6 gives the label of frame 4. The result is empty
    // when no frame up to this one has a label.
    int index = frameNumber - 1;
    while (index > 0 && def->frames[index].label.empty())
        --index;
    return def->frames[index].label;
}

int Clip::frameOf(std::string_view label) const
{
    const auto found = def->labels.find(label);
    return found == def->labels.end() ? 0 : found->second;
}

void Clip::gotoAndStop(int frame)
{
    frame = std::clamp(frame, 1, totalFrames());
    // frameNumber starts at 0, outside the clamped range, so the constructor's call always places
    // the first children. Going to the frame already shown does nothing.
    if (std::exchange(frameNumber, frame) != frame)
        placeChildren();
}

void Clip::gotoAndStop(std::string_view label)
{
    const int number = frameOf(label);
    if (number == 0)
        throw AssetError("clip \"" + def->name + "\" has no label \"" + std::string(label) + '"');
    gotoAndStop(number);
}

const Rect* Clip::region(std::string_view name) const
{
    const Region* found = findNamed(frame().regions, name);
    return found ? &found->rect : nullptr;
}

bool Clip::hasRegionInAnyFrame(std::string_view name) const
{
    return std::ranges::any_of(def->frames, [&](const FrameDef& f) { return findNamed(f.regions, name); });
}

Clip::Slot& Clip::slot(std::string_view name)
{
    for (Slot& known : slots) {
        if (known.placement->name == name)
            return known;
    }
    // The shown frame's placement is preferred. Failing that, the first frame with the name
    // serves, so a child can be set up before it is shown.
    const Placement* placement = findNamed(frame().children, name);
    for (auto other = def->frames.begin(); !placement && other != def->frames.end(); ++other)
        placement = findNamed(other->children, name);
    if (!placement)
        throw AssetError("clip \"" + def->name + "\" has no child \"" + std::string(name) + '"');

    // The push may move the slots, so a Slot reference is good only until the next new child.
    slots.push_back({placement, make(*placement)});
    apply(*placement, *slots.back().object);
    return slots.back();
}

void Clip::replace(Slot& slot, const std::shared_ptr<DisplayObject>& replacement)
{
    apply(*slot.placement, *replacement);
    if (contains(*slot.object)) {
        // The replacement takes the old child's index and pushes that one forward, so the drawing
        // order holds once it is removed.
        addChildAt(replacement, childIndex(*slot.object));
        removeChild(*slot.object);
    }
    slot.object = replacement;
}

void Clip::placeChildren()
{
    for (const Slot& known : slots) {
        if (!findNamed(frame().children, known.placement->name))
            removeChild(*known.object);
    }
    std::size_t index = 0;
    for (const Placement& placement : frame().children) {
        Slot& place = slot(placement.name);
        // What code has done to a child stands until the drawing itself moves it.
        if (placement.position != place.placement->position || placement.scale != place.placement->scale)
            apply(placement, *place.object);
        // An unchanged label is not applied again, so a frame that code chose in the child stands.
        // A slot made just now holds this very placement and skips both steps.
        if (!placement.label.empty() && placement.label != place.placement->label)
            dynamic_cast<Clip&>(*place.object).gotoAndStop(placement.label);
        place.placement = &placement;
        // Placed children take the indexes from 0 up, which leaves those that code added in front
        // of them.
        addChildAt(place.object, index++);
    }
}

Rect Clip::localBounds() const
{
    const FrameDef& shown = frame();
    Rect all{shown.artPosition.x, shown.artPosition.y, 1.0 * shown.art.width * ART_PIXEL,
             1.0 * shown.art.height * ART_PIXEL};
    for (const Region& region : shown.regions)
        all = all.united(region.rect);
    return all.united(Container::localBounds());
}

void Clip::paint(const Compositor& compositor) const
{
    compositor.draw(frame().art, frame().artPosition, ART_PIXEL);
    Container::paint(compositor);
}

}
