/*
 * Routes keyboard and pointer input to the text fields below the stage. A move decides which field
 * is hovered, and a press then acts on that stored field, so the move has to come first. The
 * fields are gathered afresh for each move and each Tab, which is why hidden ones drop out at
 * once.
 */
#include "display/Stage.h"

#include "display/TextField.h"
#include "host/KeyCodes.h"

namespace drov {
namespace {

/// Appends the visible text fields in and below `object`, from back to front.
void collectFields(DisplayObject& object, std::vector<TextField*>& fields)
{
    if (!object.visible)
        return;
    if (auto* field = dynamic_cast<TextField*>(&object)) {
        fields.push_back(field);
    } else if (const auto* container = dynamic_cast<Container*>(&object)) {
        for (const auto& child : container->children())
            collectFields(*child, fields);
    }
}

std::vector<TextField*> fieldsOn(Stage& stage)
{
    std::vector<TextField*> fields;
    collectFields(stage, fields);
    return fields;
}

}

void Stage::pressKey(int keyCode)
{
    if (focus && keyCode == KeyCodes::TAB)
        focusNextInput();
    else if (focus)
        focus->edit(keyCode);
    keyDown.emit(keyCode);
}

void Stage::typeText(std::string_view text)
{
    if (focus)
        focus->insert(text);
}

void Stage::focusNextInput()
{
    auto inputs = fieldsOn(*this);
    std::erase_if(inputs, [](const TextField* field) { return !field->isInput(); });
    // A focused field that is hidden or off the stage is not found, and Tab then changes nothing.
    const auto current = std::ranges::find(inputs, focus.get());
    if (current != inputs.end())
        focus = current + 1 == inputs.end() ? inputs.front() : current[1];
}

void Stage::movePointer(Point position)
{
    TextField* under = nullptr;
    for (TextField* field : fieldsOn(*this)) {
        // The loop goes on after a match, as a later field lies in front and has to win.
        if (field->localBounds().contains(field->globalToLocal(position)))
            under = field;
    }
    if (under == hovered)
        return;
    if (hovered)
        hovered->mouseOut.emit();
    hovered = under;
    if (under)
        under->mouseOver.emit();
}

void Stage::pressPointer(Point position)
{
    if (TextField* field = hovered) {
        if (field->isInput())
            focus = field;
        field->clicked.emit();
    }
    clicked.emit(position);
}

void Stage::renderIfAsked()
{
    // The flag falls before the event goes out, so an invalidate() made during it counts for the
    // next frame.
    if (std::exchange(renderAsked, false))
        render.emit();
}

}
