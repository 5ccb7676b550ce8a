/*
 * Converts between a map of named values and the text form used by web forms. `encode` escapes
 * names and values before joining them, so that "&" and "=" inside them cannot be taken for
 * separators. `decode` therefore splits first and unescapes afterwards, and gives up on the whole
 * text at the first malformed pair.
 */
#include "text/UrlVariables.h"

#include "utils/Strings.h"

#include <charconv>

namespace drov::UrlVariables {
namespace {

constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";

std::string escaped(std::string_view text)
{
    std::string result;
    for (const char c : text) {
        // A plain `char` may be negative and would then give a bad index. Byte 0xC3 is 195, so 12
        // and 3 yield "%C3".
        const auto byte = static_cast<unsigned char>(c);
        if (UNRESERVED.find(c) != std::string_view::npos)
            result += c;
        else
            result += {'%', HEX_DIGITS[byte / 16], HEX_DIGITS[byte % 16]};
    }
    return result;
}

std::optional<std::string> unescaped(std::string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        // At the end of the text this is shorter than two characters, and the check below then
        // fails.
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr - digits.data() != 2)
            return std::nullopt;
        result += static_cast<char>(byte);
        i += digits.size();
    }
    return result;
}

}

std::string encode(const Variables& variables)
{
    std::string text;
    // Each pair adds at least "=", so the text is empty only before the first.
    for (const auto& [name, value] : variables)
        text += concat(text.empty() ? "" : "&", escaped(name), "=", escaped(value));
    return text;
}

std::optional<Variables> decode(std::string_view text)
{
    Variables variables;
    for (const std::string_view pair : split(text, "&")) {
        if (pair.empty())
            continue;
        // Only the first "=" separates: "a=b=c" gives "a" the value "b=c".
        const std::size_t sign = pair.find('=');
        if (sign == std::string_view::npos)
            return std::nullopt;
        const auto name = unescaped(pair.substr(0, sign));
        const auto value = unescaped(pair.substr(sign + 1));
        if (!name || !value)
            return std::nullopt;
        variables[*name] = *value;
    }
    return variables;
}

}
