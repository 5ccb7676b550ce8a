#pragma once

#include "common/SourceError.h"

#include <string_view>
#include <vector>

namespace drov::pack {

/// One line of a clip or font source, with the lines that are indented beneath it.
struct Statement {
    SourceLocation where;
    std::vector<std::string> words;  ///< never empty; a quoted text is one word, without its quotes
    std::vector<Statement> body;

    const std::string& keyword() const { return words.front(); }
    [[noreturn]] void fail(const std::string& reason) const { throw SourceError(where, reason); }
};

/// The statements of a source, without comments and with every `each` written out.
std::vector<Statement> parseStatements(const std::string& fileName, std::string_view source);

}
