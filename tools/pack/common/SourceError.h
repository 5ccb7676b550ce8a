#pragma once

#include <stdexcept>
#include <string>

namespace drov::pack {

/// Where in an asset source something was written.
struct SourceLocation {
    std::string file;
    int line = 0;
};

/// A fault in an asset source. It reads "file:line: reason", as editors expect.
struct SourceError : std::runtime_error {
    SourceError(const SourceLocation& where, const std::string& reason)
        : std::runtime_error(where.file + ':' + std::to_string(where.line) + ": " + reason)
    {
    }
};

}
