#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drov {

constexpr bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

/// The text up to the first separator, or all of it.
constexpr std::string_view before(std::string_view text, std::string_view separator)
{
    return text.substr(0, text.find(separator));
}

/// The pieces, one after another.
template <typename... Pieces>
std::string concat(const Pieces&... pieces)
{
    std::string text;
    ((text += pieces), ...);
    return text;
}

std::vector<std::string_view> split(std::string_view text, std::string_view separator);
std::string capitalised(std::string_view text);
std::string upperCase(std::string_view text);

/// With every occurrence of the token replaced.
std::string replaced(std::string text, std::string_view token, std::string_view replacement);

/// With zeros in front, up to that length.
std::string zeroPadded(std::string_view text, std::size_t length);

}
