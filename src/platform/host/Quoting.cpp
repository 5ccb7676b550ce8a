#include "host/Quoting.h"

#include "host/CharacterTable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace drov {

namespace {

constexpr std::size_t MESSAGE_MOST = 1000;  // bytes as shown
constexpr char32_t NOT_A_LETTER = 0xffffffff;

/// The character that starts the text, and its length in bytes; an invalid sequence is a single byte that is
/// not a letter.
std::pair<char32_t, std::size_t> firstCharacter(std::string_view text)
{
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    struct Form {
        std::uint8_t mask, lead;
        std::size_t length;
        char32_t least;
    };
    constexpr std::array<Form, 3> FORMS{
        {{0xe0, 0xc0, 2, 0x80}, {0xf0, 0xe0, 3, 0x800}, {0xf8, 0xf0, 4, 0x10000}}};
    for (const Form& form : FORMS) {
        if ((lead & form.mask) != form.lead)
            continue;
        if (text.size() < form.length)
            return {NOT_A_LETTER, 1};
        char32_t code = lead & static_cast<std::uint8_t>(~form.mask);
        for (std::size_t at = 1; at < form.length; ++at) {
            if ((byte(at) & 0xc0) != 0x80)
                return {NOT_A_LETTER, 1};
            code = code << 6 | (byte(at) & 0x3f);
        }
        // Overlong forms, surrogates and what lies beyond Unicode are no letters either.
        if (code < form.least || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
            return {NOT_A_LETTER, 1};
        return {code, form.length};
    }
    return {NOT_A_LETTER, 1};
}

bool isIn(std::span<const characters::CharacterRange> table, char32_t code)
{
    const auto after =
        std::upper_bound(table.begin(), table.end(), code,
                         [](char32_t wanted, const auto& range) { return wanted < range.first; });
    return after != table.begin() && code <= std::prev(after)->last;
}

std::string hex(std::uint32_t value, int digits)
{
    constexpr auto DIGITS = "0123456789abcdef";
    std::string text;
    for (int digit = digits - 1; digit >= 0; --digit)
        text += DIGITS[(value >> (4 * digit)) & 0xf];
    return text;
}

/// How the character at the start of the text is shown, if not as it is. A terminal acts on controls,
/// separators break the line, and format characters show nothing or turn the text around; a combining mark
/// with nothing shown as it is before it would join the quote or an escape.
std::optional<std::string> escape(std::string_view text, char32_t code, bool quoting, bool followsPlainText)
{
    if (code == NOT_A_LETTER)
        return "\\x" + hex(static_cast<std::uint8_t>(text[0]), 2);
    if (quoting && (code == '"' || code == '\\'))
        return std::string{'\\', static_cast<char>(code)};
    switch (code) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: break;
    }
    if (!isIn(characters::ESCAPED, code) && (followsPlainText || !isIn(characters::COMBINING, code)))
        return std::nullopt;
    if (code < 0x80)
        return "\\x" + hex(code, 2);
    return code <= 0xffff ? "\\u" + hex(code, 4) : "\\U" + hex(code, 8);
}

/// The text as shown, up to `most` bytes, and how many bytes of it were left out.
std::pair<std::string, std::size_t> escaped(std::string_view text, std::size_t most, bool quoting)
{
    std::string result;
    bool followsPlainText = false;
    for (std::size_t at = 0; at < text.size();) {
        const auto [code, length] = firstCharacter(text.substr(at));
        const auto shownAs = escape(text.substr(at), code, quoting, followsPlainText);
        const std::string_view piece = shownAs ? *shownAs : text.substr(at, length);
        if (result.size() + piece.size() > most)
            return {result, text.size() - at};
        result += piece;
        at += length;
        followsPlainText = !shownAs;
    }
    return {result, 0};
}

std::string leftOut(std::size_t bytes)
{
    return bytes == 0 ? "" : " and " + std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes") + " more";
}

}

std::string inQuotes(std::string_view text, std::size_t most, std::size_t alreadyLeftOut)
{
    const auto [shownText, cut] = escaped(text, most, true);
    return '"' + shownText + '"' + leftOut(cut + alreadyLeftOut);
}

std::string oneLine(std::string_view message)
{
    const auto [shownText, cut] = escaped(message, MESSAGE_MOST, false);
    return shownText + leftOut(cut);
}

}
