/*
 * Splits, pads, replaces and changes the case of text, touching only the letters a to z when it
 * makes capitals.
 */
#include "utils/Strings.h"

#include <algorithm>

namespace drov {

std::vector<std::string_view> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> pieces{before(text, separator)};
    // A piece as long as the remaining text means that no separator was left. "a," gives "a" and
    // an empty piece, and empty text gives one empty piece. The views point into the caller's
    // text.
    while (pieces.back().size() < text.size()) {
        text.remove_prefix(pieces.back().size() + separator.size());
        pieces.push_back(before(text, separator));
    }
    return pieces;
}

std::string capitalised(std::string_view text)
{
    return text.empty() ? std::string() : concat(upperCase(text.substr(0, 1)), text.substr(1));
}

std::string upperCase(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

std::string zeroPadded(std::string_view text, std::size_t length)
{
    // The min keeps the unsigned subtraction from wrapping: "7" to length 3 gives "007", and
    // "1234" stays whole.
    return concat(std::string(length - std::min(length, text.size()), '0'), text);
}

std::string replaced(std::string text, std::string_view token, std::string_view replacement)
{
    // Searching resumes behind the replacement, so a replacement that contains the token is not
    // replaced again.
    for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + replacement.size()))
        text.replace(at, token.size(), replacement);
    return text;
}

}
