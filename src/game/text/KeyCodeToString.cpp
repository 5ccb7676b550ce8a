/*
 * Turns key codes into readable names and puts those names into texts that mention keys. Ranges of
 * codes are computed, and the rest are looked up in a table. `withKeyNames` calls `convertKeyCode`
 * once for each action, so a text always shows the current bindings it is given.
 */
#include "text/KeyCodeToString.h"

#include "utils/Strings.h"

#include <algorithm>

namespace drov::KeyCodeToString {
namespace {

constexpr std::string_view NO_NAME = "N/A";
constexpr int NUMPAD_0 = 96;
constexpr int F1 = 112;
// Codes 112 to 126, which give "F1" to "F15".
constexpr int FUNCTION_KEYS = 15;

struct NamedKey {
    int code;
    std::string_view name;
};

// clang-format off
constexpr NamedKey NAMED_KEYS[] = {
    {8, "Backspace"}, {9, "Tab"}, {12, "Numpad Clear"}, {13, "Enter"}, {16, "Shift"}, {17, "Ctrl"},
    {19, "Pause/Break"}, {20, "CapsLock"}, {27, "Esc"}, {32, "SpaceBar"}, {33, "PageUp"}, {34, "PageDown"},
    {35, "End"}, {36, "Home"}, {37, "Left"}, {38, "Up"}, {39, "Right"}, {40, "Down"}, {45, "Insert"},
    {46, "Delete"}, {47, "Insert"}, {106, "Numpad Mult"}, {107, "Numpad Add"}, {109, "NP Subtract"},
    {110, "Numpad Dec"}, {111, "Numpad Div"}, {144, "NumLock"}, {145, "ScrollLock"}, {186, "Semicolon"},
    {187, "Equals"}, {188, "Comma"}, {189, "Subtract"}, {190, "Period"}, {191, "Forward Slash"},
    {192, "Tilde"}, {219, "Left Bracket"}, {220, "Back Slash"}, {221, "RightBracket"}, {222, "Apostrophe"},
};
// clang-format on

constexpr std::array<std::string_view, NUM_ACTIONS> PLACEHOLDERS{"LFT_BTN", "RHT_BTN", "UP_BTN",  "DWN_BTN",
                                                                 "JMP_BTN", "ATK_BTN", "SPC_BTN", "PSE_BTN"};

}

std::string convertKeyCode(int keyCode)
{
    // Letters and digits have their upper-case ASCII values as codes. Lower case must not be
    // accepted here: 'a' is 97, the code of "Numpad 1".
    if ((keyCode >= '0' && keyCode <= '9') || (keyCode >= 'A' && keyCode <= 'Z'))
        return {static_cast<char>(keyCode)};
    if (keyCode >= NUMPAD_0 && keyCode <= NUMPAD_0 + 9)
        return concat("Numpad ", std::to_string(keyCode - NUMPAD_0));
    if (keyCode >= F1 && keyCode < F1 + FUNCTION_KEYS)
        return concat("F", std::to_string(keyCode - F1 + 1));
    // Without a match `find` returns the end of the table, which must not be dereferenced.
    const auto* key = std::ranges::find(NAMED_KEYS, keyCode, &NamedKey::code);
    return std::string(key == std::end(NAMED_KEYS) ? NO_NAME : key->name);
}

std::string withKeyNames(std::string text, const KeyBindings& keyCodes)
{
    // `PLACEHOLDERS` and the bindings share the action as index, so their orders must agree. No
    // key name contains a placeholder, so later rounds leave inserted names alone.
    for (int action = 0; action < NUM_ACTIONS; ++action)
        text = replaced(std::move(text), PLACEHOLDERS[action], convertKeyCode(keyCodes[action]));
    return text;
}

}
