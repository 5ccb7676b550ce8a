/*
 * Turns legend lines into cells and looks them up for map characters. define sorts a line into
 * symbols or recipes, and meaning works out its cell. A recipe is expanded at once, so it must
 * stand before the lines that use it, and a later change to it leaves them alone. The theme is
 * applied at lookup, so one legend serves areas of different themes.
 */
#include "levels/Legend.h"

#include "levels/CellText.h"
#include "levels/SourceLines.h"

namespace drov::pack::levels {

namespace {

Cell withArguments(Cell recipe, const std::vector<std::string>& call, const SourceLocation& where)
{
    for (std::size_t n = 1; n < call.size(); ++n) {
        const std::string slot = '$' + std::to_string(n);
        // An argument without a slot is one too many; $1 is the first word after the recipe's
        // name.
        if (!contains(recipe.terrain + recipe.object, slot))
            throw SourceError(where, "too many words after '" + call[0] + "'");
        replaceAll(recipe.terrain, slot, call[n]);
        replaceAll(recipe.object, slot, call[n]);
    }
    // An unfilled slot remains as a "$", so the arguments themselves must not contain one.
    if (contains(recipe.terrain + recipe.object, "$"))
        throw SourceError(where, "too few words after '" + call[0] + "'");
    return recipe;
}

}

Legend Legend::read(std::string_view source, const std::string& file)
{
    Legend legend;
    for (const SourceLine& line : sourceLines(source, file))
        if (!legend.define(line.words(), line.where))
            throw SourceError(line.where, "expected a character in quotes or 'recipe'");
    return legend;
}

bool Legend::define(const std::vector<std::string>& words, const SourceLocation& where)
{
    const std::string& head = words[0];
    if (head.size() == 3 && head.front() == '\'' && head.back() == '\'')
        symbols[head[1]] = meaning({words.begin() + 1, words.end()}, where);
    else if (head == "recipe" && words.size() > 1)
        recipes[words[1]] = meaning({words.begin() + 2, words.end()}, where);
    else
        return false;
    return true;
}

Cell Legend::meaning(std::vector<std::string> words, const SourceLocation& where) const
{
    std::string properties;
    // The words are taken from the back but put in front, which keeps the order in which they were
    // written.
    for (; !words.empty() && words.back().starts_with(PROPERTY_MARK); words.pop_back())
        properties.insert(0, words.back());

    // Loose properties go to the object if there is one, otherwise to the terrain.
    Cell cell;
    if (!words.empty() && recipes.contains(words[0]))
        cell = withArguments(recipes.at(words[0]), words, where);
    else if (words.size() == 1 || words.size() == 2)
        cell = {words[0], words.size() == 2 ? words[1] : std::string(BLANK_CELL)};
    else
        throw SourceError(where, "expected a terrain and perhaps an object, or a recipe");

    (cell.object != BLANK_CELL ? cell.object : cell.terrain) += properties;
    return cell;
}

Cell Legend::cell(char symbol, const Theme& theme, const SourceLocation& where) const
{
    const auto found = symbols.find(symbol);
    if (found == symbols.end())
        throw SourceError(where, std::string("'") + symbol + "' is not in the legend");
    return {theme.fill(found->second.terrain), theme.fill(found->second.object), where.line};
}

}
