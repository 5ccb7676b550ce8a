/*
 * Sorts a file's statements into used files, palettes, pieces and clip blocks, and makes palettes
 * and pieces only when they are asked for. A request goes through find, which searches this file
 * and then the used ones, to evaluate, which makes the value once and stores it beside its
 * definition. Making one value can ask for others, so evaluate is re-entered and also detects
 * circles. The definitions point into the statement list, which must stay unchanged after
 * construction.
 */
#include "clips/ClipFile.h"

#include "clips/Arguments.h"
#include "clips/Painter.h"

#include <charconv>
#include <utility>

namespace drov::pack {

namespace {

Argb parseColor(const std::string& hex, const Statement& statement)
{
    Argb color = 0;
    const char* last = hex.data() + hex.size();
    // Comparing the end pointer rejects text that is hexadecimal only at its start, such as
    // "12345G". Six digits get full alpha, so FF8000 becomes FFFF8000, while eight digits bring
    // their own.
    if ((hex.size() != 6 && hex.size() != 8) || std::from_chars(hex.data(), last, color, 16).ptr != last)
        statement.fail("expected RRGGBB or AARRGGBB, not '" + hex + "'");
    return hex.size() == 6 ? OPAQUE_BLACK | color : color;
}

Canvas readGrid(const Statement& piece)
{
    if (piece.body.empty())
        piece.fail("the piece has neither rows nor a size");
    // The first row sets the width, and each row is a single word whose characters are the colour
    // keys. The cells get no palette here, so their colours are still open when the piece is
    // drawn.
    const auto width = static_cast<int>(piece.body.front().keyword().size());
    Canvas grid(width, static_cast<int>(piece.body.size()));
    for (int y = 0; const Statement& row : piece.body) {
        Arguments(row).endStep();
        const std::string& keys = row.keyword();
        if (std::ssize(keys) != width) {
            row.fail("the row is " + std::to_string(keys.size()) + " wide, but the piece's first is "
                     + std::to_string(width));
        }
        for (int x = 0; x < width; ++x)
            grid.set(x, y, {keys[x]});
        ++y;
    }
    return grid;
}

}

template <typename Value>
void ClipFile::define(Definitions<Value>& definitions, const Statement& statement)
{
    const std::string name = Arguments(statement).word("a name");
    // Only names within this one file clash; a name that a used file also defines is allowed and
    // hides that one.
    if (!definitions.try_emplace(name, Definition<Value>{this, &statement}).second)
        statement.fail(statement.keyword() + " '" + name + "' is defined twice");
}

template <typename Value>
ClipFile::Definition<Value>* ClipFile::find(Definitions<Value> ClipFile::*kind, const std::string& name)
{
    if (const auto own = (this->*kind).find(name); own != (this->*kind).end())
        return &own->second;
    // Used files are searched from the last `use` to the first, each with its own used files, so a
    // later `use` wins.
    for (auto file = used.rbegin(); file != used.rend(); ++file) {
        if (auto* definition = (*file)->find(kind, name))
            return definition;
    }
    return nullptr;
}

template <typename Value>
const Value& ClipFile::evaluate(Definition<Value>& definition, Value (ClipFile::*make)(const Statement&))
{
    const Statement& statement = *definition.statement;
    if (!definition.value) {
        // A definition that has begun but has no value yet is being asked for by its own making:
        // palette a from b, with b from a, comes back to a here.
        if (std::exchange(definition.begun, true))
            statement.fail(statement.keyword() + " '" + statement.words[1] + "' is made from itself");
        // The value is made by the file that holds the definition, not the one that asks, so names
        // inside it mean what they mean where it was written.
        definition.value = (definition.file->*make)(statement);
    }
    return *definition.value;
}

ClipFile::ClipFile(std::vector<Statement> source, const Resolver& resolve) : statements(std::move(source))
{
    // A `use` is resolved at once, while definitions are only recorded, so a piece may name a
    // palette or piece further down.
    for (const Statement& statement : statements) {
        if (statement.keyword() == "use")
            used.push_back(&resolve(statement));
        else if (statement.keyword() == "palette")
            define(palettes, statement);
        else if (statement.keyword() == "piece")
            define(pieces, statement);
        else if (statement.keyword() == "clip")
            clipBlocks.push_back(&statement);
        else
            statement.fail("expected use, palette, piece or clip, not '" + statement.keyword() + "'");
    }
}

// The reference stays valid as long as this file does, since the value stays in its map node.
// `user` is the statement blamed when the name is unknown.
const Palette& ClipFile::palette(const std::string& name, const Statement& user)
{
    auto* definition = find(&ClipFile::palettes, name);
    if (!definition)
        user.fail("unknown palette '" + name + "'");
    return evaluate(*definition, &ClipFile::makePalette);
}

const Canvas& ClipFile::piece(const std::string& name, const Statement& user)
{
    auto* definition = find(&ClipFile::pieces, name);
    if (!definition)
        user.fail("unknown piece '" + name + "'");
    return evaluate(*definition, &ClipFile::makePiece);
}

void ClipFile::checkDefinitions()
{
    for (auto& [name, definition] : palettes)
        evaluate(definition, &ClipFile::makePalette);
    for (auto& [name, definition] : pieces)
        evaluate(definition, &ClipFile::makePiece);
}

Palette ClipFile::makePalette(const Statement& statement)
{
    Arguments arguments(statement);
    arguments.word("a name");
    Palette own;
    for (const Statement& entry : statement.body) {
        if (entry.keyword().size() != 1 || entry.keyword()[0] == Cell::BLANK)
            entry.fail("a colour is one character other than '.', not '" + entry.keyword() + "'");
        Arguments value(entry);
        if (!own.try_emplace(entry.keyword()[0], parseColor(value.word("a value"), entry)).second)
            entry.fail("colour '" + entry.keyword() + "' is defined twice");
        value.endStep();
    }
    if (arguments.accept("from")) {
        const Palette& base = palette(arguments.word("a palette"), statement);
        // Insert leaves existing keys alone, so the palette's own colours win: with own a=FF0000
        // and a base of a and b, a stays red and only b is added.
        own.insert(base.begin(), base.end());
    }
    arguments.end();
    return own;
}

Canvas ClipFile::makePiece(const Statement& statement)
{
    Arguments arguments(statement);
    arguments.word("a name");
    // A name alone means that the body is a grid of keys; a name and a size mean that the body is
    // a list of painting steps.
    if (arguments.done())
        return readGrid(statement);

    const Spot size = arguments.spot();
    arguments.end();
    if (size.x <= 0 || size.y <= 0)
        statement.fail("a piece is at least 1 by 1");
    Canvas canvas(size.x, size.y);
    for (const Statement& step : statement.body)
        paint(canvas, step, *this);
    return canvas;
}

}
