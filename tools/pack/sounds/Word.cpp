/*
 * Cuts the text of a score into words that remember their file and line, and reads numbers out of
 * them. A word that does not parse ends in refuse, which throws with that place.
 */
#include "sounds/Word.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace drov::pack {

void Word::refuse(const std::string& reason) const
{
    throw SourceError(where, '"' + text + "\": " + reason);
}

double Word::number(std::string_view digits) const
{
    // The split is at the first slash and the rest is read the same way, so "1/2/4" is 1 / (2/4) =
    // 2. A divisor of 0 is refused.
    if (const auto slash = digits.find('/'); slash != digits.npos)
        return number(digits.substr(0, slash)) / positiveNumber(digits.substr(slash + 1));

    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    double value = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value);
    // from_chars stops quietly at the first character it cannot use, as in "1.5x", and accepts
    // "inf" and "nan".
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        refuse("a number was expected");
    return value;
}

double Word::positiveNumber(std::string_view digits) const
{
    const double value = number(digits);
    if (value <= 0)
        refuse("a number above 0 was expected");
    return value;
}

std::vector<std::vector<Word>> splitIntoLines(const std::string& text, const std::string& file)
{
    std::vector<std::vector<Word>> lines;
    int lineNumber = 0;
    for (const std::string_view line : split(text, '\n')) {
        // Counted before empty lines are dropped, so that messages name the line as the file has
        // it.
        ++lineNumber;
        std::vector<Word> words;
        std::istringstream stream{std::string(line)};
        for (std::string word; stream >> word && !word.starts_with('#');)
            words.push_back({word, {file, lineNumber}});
        if (!words.empty())
            lines.push_back(std::move(words));
    }
    return lines;
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

std::string spelled(double number)
{
    std::ostringstream stream;
    stream << number;
    return stream.str();
}

}
