#pragma once

#include "common/SourceError.h"

#include <string_view>
#include <vector>

namespace drov::pack::levels {

struct SourceLine {
    std::string text;  ///< without blanks at either end
    SourceLocation where;

    /// Up to a lone "#", which begins a comment.
    std::vector<std::string> words() const;
};

/// The lines of a level or legend that are neither empty nor comments.
std::vector<SourceLine> sourceLines(std::string_view source, const std::string& file);

}
