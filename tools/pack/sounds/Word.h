#pragma once

#include "common/SourceError.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace drov::pack {

/// A run of characters between blanks in a score, with its place for error messages.
struct Word {
    std::string text;
    SourceLocation where;

    [[noreturn]] void refuse(const std::string& reason) const;

    /// Reads `digits`, a part of this word, as "1.5" or "2/3".
    double number(std::string_view digits) const;
    double positiveNumber(std::string_view digits) const;
};

using Words = std::span<const Word>;

/// The words of each line that has any. A "#" that begins a word begins a comment.
std::vector<std::vector<Word>> splitIntoLines(const std::string& text, const std::string& file);

std::vector<std::string_view> split(std::string_view text, char separator);

/// A number as a person would write it, for error messages.
std::string spelled(double number);

}
