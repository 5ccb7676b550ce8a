/*
 * Cuts a source text into trimmed lines that remember their file and line number, and a line into
 * words.
 */
#include "levels/SourceLines.h"

#include <sstream>

namespace drov::pack::levels {

std::vector<std::string> SourceLine::words() const
{
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string word; in >> word && word != "#";)
        found.push_back(word);
    return found;
}

std::vector<SourceLine> sourceLines(std::string_view source, const std::string& file)
{
    constexpr const char* BLANKS = " \t\r\v\f";
    std::vector<SourceLine> lines;
    std::istringstream in{std::string(source)};
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        // Skipped lines count too, so that errors name the right line.
        ++number;
        // On an all-blank line the search yields npos, and npos + 1 is 0, so everything is erased.
        text.erase(text.find_last_not_of(BLANKS) + 1);
        text.erase(0, text.find_first_not_of(BLANKS));
        if (!text.empty() && text[0] != '#')
            lines.push_back({text, {file, number}});
    }
    return lines;
}

}
