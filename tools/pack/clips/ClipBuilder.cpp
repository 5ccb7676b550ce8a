/*
 * Turns the statements of a clip into finished frames. Steps outside a frame change `standing`; a
 * frame works on a copy of it, so its own steps do not reach the next one. Labelled drafts are
 * kept for a later `like` to start from. Palettes are remembered by pointer, so they must stay in
 * place while the builder works.
 */
#include "clips/ClipBuilder.h"

#include "clips/Arguments.h"
#include "clips/ClipFile.h"
#include "clips/Painter.h"

#include <span>

namespace drov::pack {

namespace {

/// An item that replaces one of its name keeps that one's place, and so its depth.
template <typename Item>
void setNamed(std::vector<Item>& items, Item item)
{
    const auto existing = std::ranges::find(items, item.name, &Item::name);
    if (existing == items.end())
        items.push_back(std::move(item));
    else
        *existing = std::move(item);
}

template <typename Item>
void removeNamed(std::vector<Item>& items, const std::string& name)
{
    std::erase_if(items, [&](const Item& item) { return item.name == name; });
}

Point readPoint(Arguments& arguments)
{
    return {arguments.number(), arguments.number()};
}

void setRegion(Arguments& arguments, FrameDraft& draft)
{
    const std::string name = arguments.word("a name");
    if (arguments.accept("none"))
        return removeNamed(draft.regions, name);
    const Rect rect{arguments.number(), arguments.number(), arguments.number(), arguments.number()};
    if (rect.width < 0 || rect.height < 0)
        arguments.fail("a size cannot be negative");
    setNamed(draft.regions, {name, rect});
}

void placeField(Placement::Kind kind, Arguments& arguments, FrameDraft& draft)
{
    Placement field{.kind = kind, .name = arguments.word("a name")};
    field.position = readPoint(arguments);
    if (kind == Placement::Kind::Text)
        field.content = arguments.word("its wording");
    else
        field.size = readPoint(arguments);
    setNamed(draft.children, std::move(field));
}

}

void ClipBuilder::append(const Statement& block, ClipFile& source)
{
    file = &source;
    // Each block starts with an empty draft, but `labelled` and `standingPalettes` are kept, so
    // labels must differ across the blocks of a clip and `like` can reach back into an earlier
    // block.
    standing = {};
    const auto framesBefore = clip.frames.size();
    for (const Statement& step : block.body) {
        if (step.keyword() == "frame")
            addFrame(step);
        else
            apply(step, standing);
    }
    // Frames of an earlier block do not count: this one must bring its own.
    if (clip.frames.size() == framesBefore)
        block.fail("clip '" + clip.name + "' has no frame");
}

void ClipBuilder::addFrame(const Statement& frame)
{
    Arguments arguments(frame);
    const std::string label = arguments.accept("-") ? "" : arguments.word("a label, or '-'");
    arguments.end();
    // The empty label is never entered in `labelled`, so several frames may go without one.
    if (labelled.contains(label))
        frame.fail("clip '" + clip.name + "' already has the label '" + label + "'");

    FrameDraft draft = standing;
    for (const Statement& step : frame.body)
        apply(step, draft);
    framePalettes.clear();
    clip.frames.push_back(draft.finish(label, frame));
    // Comes after `finish`, because the draft is moved away here. The count kept with it tells
    // `startFrom` which standing palettes were added later.
    if (!label.empty())
        labelled[label] = {std::move(draft), standingPalettes.size()};
}

void ClipBuilder::apply(const Statement& step, FrameDraft& draft)
{
    Arguments arguments(step);
    // A keyword that is no setting is left to the painter. A setting must use up its words and
    // have nothing indented under it.
    if (applySetting(step, arguments, draft))
        arguments.endStep();
    else
        paint(draft.canvas, step, *file);
}

bool ClipBuilder::applySetting(const Statement& step, Arguments& arguments, FrameDraft& draft)
{
    const std::string& keyword = step.keyword();
    if (keyword == "palette")
        usePalettes(step, arguments, draft);
    else if (keyword == "region")
        setRegion(arguments, draft);
    else if (keyword == "child")
        placeChild(step, arguments, draft);
    else if (keyword == "text")
        placeField(Placement::Kind::Text, arguments, draft);
    else if (keyword == "input")
        placeField(Placement::Kind::Input, arguments, draft);
    else if (keyword == "like")
        startFrom(arguments, draft);
    else if (keyword == "flash")
        draft.flash = true;
    else if (keyword == "canvas")
        draft.extent = arguments.box();
    else
        return false;
    return true;
}

void ClipBuilder::usePalettes(const Statement& step, Arguments& arguments, FrameDraft& draft)
{
    do {
        const Palette& palette = file->palette(arguments.word("a palette"), step);
        draft.overlay(palette);
        // The address tells a step of the block from a step of a frame. The two lists let
        // `startFrom` lay the palettes again over an older draft.
        if (&draft == &standing)
            standingPalettes.push_back(&palette);
        else
            framePalettes.push_back(&palette);
    } while (!arguments.done());
}

void ClipBuilder::placeChild(const Statement& step, Arguments& arguments, FrameDraft& draft)
{
    Placement child{.name = arguments.word("a name")};
    if (arguments.accept("none"))
        return removeNamed(draft.children, child.name);
    child.content = arguments.word("a clip");
    child.position = readPoint(arguments);
    // The label is optional, so one spelt "flip" or "scale" would be read as the option.
    if (!arguments.done() && arguments.peek() != "flip" && arguments.peek() != "scale")
        child.label = arguments.word("a label");
    const bool flip = arguments.accept("flip");
    if (arguments.accept("scale"))
        child.scale = readPoint(arguments);
    // Applied after the scale is read, which would otherwise overwrite the sign: "flip scale 2 1"
    // gives (-2, 1).
    if (flip)
        child.scale.x = -child.scale.x;
    // Noted before `setNamed`, because the child is moved from there.
    uses.push_back({&step, child.content, child.label});
    setNamed(draft.children, std::move(child));
}

void ClipBuilder::startFrom(Arguments& arguments, FrameDraft& draft) const
{
    const std::string& label = arguments.word("a label");
    const auto earlier = labelled.find(label);
    if (earlier == labelled.end())
        arguments.fail("clip '" + clip.name + "' has no earlier frame '" + label + "'");
    // Replaces all that the draft held, earlier steps of this frame included. Palettes are then
    // laid again: if the label had seen 1 standing palette and there are 3 now, the second and
    // third follow, and after them the frame's own.
    draft = earlier->second.draft;
    for (const Palette* palette : std::span(standingPalettes).subspan(earlier->second.palettesSeen))
        draft.overlay(*palette);
    for (const Palette* palette : framePalettes)
        draft.overlay(*palette);
}

}
