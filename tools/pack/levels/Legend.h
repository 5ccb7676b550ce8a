#pragma once

#include "levels/Level.h"

#include <map>

namespace drov::pack::levels {

/// What the characters of a map stand for, and the recipes from which further characters can be defined.
class Legend {
public:
    /// Reads a file that holds nothing but definitions.
    static Legend read(std::string_view source, const std::string& file);

    /// Takes the words of a line that defines a character or a recipe. False for any other line.
    bool define(const std::vector<std::string>& words, const SourceLocation& where);

    /// Throws for a character that has no meaning.
    Cell cell(char symbol, const Theme& theme, const SourceLocation& where) const;

private:
    Cell meaning(std::vector<std::string> words, const SourceLocation& where) const;

    std::map<char, Cell> symbols{{' ', {}}};
    std::map<std::string, Cell> recipes;
};

}
