#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace drov::pack::levels {

/// A land in one kind of area, such as "orchard" or "caveFen". It names the backdrop and colours the legend.
struct Theme {
    std::string name;
    std::vector<std::pair<std::string, std::string>> words;  ///< "{Stone}" and what it stands for

    /// Nothing when there is no such theme.
    static std::optional<Theme> named(std::string_view name);

    /// The text with every word in braces filled in.
    std::string fill(std::string text) const;
};

}
