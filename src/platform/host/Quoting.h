#pragma once

#include <concepts>
#include <filesystem>
#include <string>
#include <string_view>

namespace drov {

/// How much of a piece of text from outside a message shows, in bytes as shown.
constexpr std::size_t QUOTED_TEXT_MOST = 48;
constexpr std::size_t QUOTED_PATH_MOST = 240;

/// Text from a file or a name, as a message shows it: in double quotes, on one line, its letters as they are
/// and every control character, line separator, invisible or direction mark and byte that is not UTF-8
/// written as an escape, so that it cannot steer the terminal or hide a letter. So is a combining mark that
/// has no letter before it to join. Text longer than `most` is cut, and says how much was left out, counting
/// the `alreadyLeftOut` bytes that followed it but were never kept.
std::string inQuotes(std::string_view text, std::size_t most = QUOTED_TEXT_MOST,
                     std::size_t alreadyLeftOut = 0);

/// A path, in quotes. Only a path itself is taken, so that a text is never shown as long as a path.
template <std::same_as<std::filesystem::path> Path>
std::string inQuotes(const Path& path)
{
    return inQuotes(path.native(), QUOTED_PATH_MOST);
}

/// The message as a terminal may show it: on one line, whatever control characters are left written as
/// escapes.
std::string oneLine(std::string_view message);

}
