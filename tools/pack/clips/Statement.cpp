/*
 * Turns source text into a tree of statements. Lines are first cut into words, which drops
 * comments and blank lines, then nested by their indentation, and only the finished tree is handed
 * to expandEach. Faults are thrown with the file and line where they occur.
 */
#include "clips/Statement.h"

#include "clips/Each.h"

#include <sstream>

namespace drov::pack {

namespace {

struct Line {
    std::size_t indent = 0;
    Statement statement;
};

std::vector<std::string> splitWords(const std::string& text, const SourceLocation& where)
{
    constexpr auto BLANKS = " \t\r";
    std::vector<std::string> words;
    for (auto start = text.find_first_not_of(BLANKS); start != std::string::npos;) {
        auto end = std::min(text.find_first_of(BLANKS, start), text.size());
        // A # opens a comment at the start of a line or when it stands alone as a word. Later in a
        // line, #abc is an ordinary word, and inside quotes # has no meaning.
        if (text[start] == '#' && (words.empty() || end == start + 1))
            break;
        if (text[start] == '"') {
            end = text.find('"', start + 1);
            if (end == std::string::npos)
                throw SourceError(where, "the quoted text is not closed");
            words.push_back(text.substr(start + 1, end - start - 1));
            ++end;
        } else {
            words.push_back(text.substr(start, end - start));
        }
        start = text.find_first_not_of(BLANKS, end);
    }
    return words;
}

std::vector<Line> splitLines(const std::string& fileName, std::string_view source)
{
    std::vector<Line> lines;
    std::istringstream in{std::string(source)};
    SourceLocation where{fileName, 0};
    for (std::string text; std::getline(in, text);) {
        ++where.line;
        auto words = splitWords(text, where);
        if (words.empty())
            continue;
        // A line with words has a character that is not a space, so the index is valid.
        const auto indent = text.find_first_not_of(' ');
        if (text[indent] == '\t')
            throw SourceError(where, "indent with spaces, not tabs");
        lines.push_back({indent, {where, std::move(words), {}}});
    }
    return lines;
}

/// Takes the lines of the block that starts at `next`; the block's lines have at least `minIndent`.
std::vector<Statement> takeBlock(std::vector<Line>& lines, std::size_t& next, std::size_t minIndent)
{
    // The first line sets the indentation of the block, and deeper lines go to the recursive call.
    // With indents 0, 4 and 2, the 4 opens the body of the first line; the 2 still belongs to that
    // body but differs from 4, so it fails.
    std::vector<Statement> block;
    for (const auto first = next; next < lines.size() && lines[next].indent >= minIndent;) {
        Line& line = lines[next++];
        if (line.indent != lines[first].indent)
            line.statement.fail("the indentation matches no block above");
        line.statement.body = takeBlock(lines, next, line.indent + 1);
        block.push_back(std::move(line.statement));
    }
    return block;
}

}

std::vector<Statement> parseStatements(const std::string& fileName, std::string_view source)
{
    auto lines = splitLines(fileName, source);
    std::size_t next = 0;
    return expandEach(takeBlock(lines, next, 0));
}

}
