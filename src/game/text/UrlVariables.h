#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// Named values in the form in which web forms travel: "name=Ada+L&answer=ok".
namespace drov::UrlVariables {

using Variables = std::map<std::string, std::string>;

std::string encode(const Variables& variables);

/// None when the text is not of that form. Of two values with one name the later counts.
std::optional<Variables> decode(std::string_view text);

}
