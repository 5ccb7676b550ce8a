/*
 * Gives the tests the player's view of the game by walking the display tree for visible texts, and
 * the player's hands by sending keys and waiting. The queries keep nothing between calls, so they
 * reflect the moment they are made. choose and bootToStartMenu are built on answer, whose wait
 * lets the next box grow before it is looked at.
 */
#include "game/shell/Shell.h"

#include "text/TextColors.h"

namespace drov {
namespace {

// Goes depth first in child order, which gives the texts from back to front. A hidden container
// hides everything below it, so its children are not visited.
void collect(DisplayObject& object, std::vector<TextField*>& fields)
{
    if (!object.visible)
        return;
    if (auto* field = dynamic_cast<TextField*>(&object)) {
        fields.push_back(field);
    } else if (auto* container = dynamic_cast<Container*>(&object)) {
        for (const auto& child : container->children())
            collect(*child, fields);
    }
}

}

std::string Shell::box()
{
    return MessageBox::activeInstance ? MessageBox::activeInstance->text() : "";
}

std::vector<TextField*> Shell::fields()
{
    std::vector<TextField*> found;
    collect(runtime().stage(), found);
    return found;
}

std::vector<std::string> Shell::texts()
{
    std::vector<std::string> found;
    std::ranges::transform(fields(), std::back_inserter(found), &TextField::text);
    return found;
}

TextField& Shell::field(std::string_view beginning)
{
    auto found = fields();
    std::erase_if(found, [&](const TextField* field) { return !field->text().starts_with(beginning); });
    if (found.empty())
        throw std::runtime_error(concat("no text begins with: ", beginning));
    // The last match is the one in front, for example when a new screen lies over an old one.
    return *found.back();
}

std::string Shell::highlighted()
{
    for (const TextField* field : fields()) {
        if (field->format().color == COLOR_PINK)
            return field->text();
    }
    return "";
}

void Shell::answer(int keyCode)
{
    tap(static_cast<Key>(keyCode));
    wait(BOX_CHANGE);
}

void Shell::choose(std::string_view item)
{
    // Five moves reach any row of a six-row menu, even from "load game" round to "new game". Down
    // and Right are both sent so that one loop serves menu rows and the answers of a box.
    constexpr int LONGEST_MENU = 6;
    for (int moves = 0; moves < LONGEST_MENU && highlighted() != item; ++moves) {
        tap(Key::Down);
        tap(Key::Right);
    }
    if (highlighted() != item)
        throw std::runtime_error(concat("cannot choose \"", item, "\" in: ", box()));
    answer(Key::Enter);
}

bool Shell::awaitBox()
{
    return waitUntil([] { return MessageBox::activeInstance && MessageBox::activeInstance->interactive(); });
}

void Shell::bootToStartMenu()
{
    boot();
    awaitBox();
    answer(Key::Enter);
}

std::vector<std::string> Shell::readTutorials()
{
    std::vector<std::string> read;
    // Gives an empty list at once when no box is up, so the first box must already exist when this
    // is called. The loop relies on the wait in answer for the next one to appear.
    while (MessageBox::activeInstance && awaitBox()) {
        read.push_back(box());
        answer(Key::Enter);
    }
    return read;
}

}
