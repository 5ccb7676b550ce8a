#include "sdl/KeyTranslation.h"

#include "host/KeyCodes.h"

#include <string_view>

namespace drov {

namespace {

/// Keys that follow each other both in SDL's numbering and in the game's.
struct KeyRun {
    SDL_Keycode first;
    int code;
    int length = 1;
};

// clang-format off
constexpr KeyRun KEYS[] = {
    {SDLK_a, 'A', 26}, {SDLK_0, '0', 10}, {SDLK_F1, 112, 12}, {SDLK_F13, 124, 3}, {SDLK_SPACE, ' '},
    {SDLK_LEFT, KeyCodes::LEFT}, {SDLK_UP, KeyCodes::UP}, {SDLK_RIGHT, KeyCodes::RIGHT},
    {SDLK_DOWN, KeyCodes::DOWN}, {SDLK_HOME, KeyCodes::HOME}, {SDLK_END, KeyCodes::END},
    {SDLK_BACKSPACE, KeyCodes::BACKSPACE}, {SDLK_DELETE, KeyCodes::DELETE}, {SDLK_TAB, KeyCodes::TAB},
    {SDLK_RETURN, KeyCodes::ENTER}, {SDLK_KP_ENTER, KeyCodes::ENTER}, {SDLK_ESCAPE, KeyCodes::ESCAPE},
    {SDLK_LSHIFT, 16}, {SDLK_RSHIFT, 16}, {SDLK_LCTRL, 17}, {SDLK_RCTRL, 17},
    {SDLK_PAUSE, 19}, {SDLK_CAPSLOCK, 20}, {SDLK_NUMLOCKCLEAR, 144}, {SDLK_SCROLLLOCK, 145},
    {SDLK_PAGEUP, 33}, {SDLK_PAGEDOWN, 34}, {SDLK_INSERT, 45}, {SDLK_HELP, 47},
    {SDLK_CLEAR, 12}, {SDLK_KP_CLEAR, 12}, {SDLK_KP_0, 96}, {SDLK_KP_1, 97, 9}, {SDLK_KP_MULTIPLY, 106},
    {SDLK_KP_PLUS, 107}, {SDLK_KP_MINUS, 109}, {SDLK_KP_PERIOD, 110}, {SDLK_KP_DIVIDE, 111},
    {SDLK_SEMICOLON, 186}, {SDLK_EQUALS, 187}, {SDLK_COMMA, 188}, {SDLK_MINUS, 189}, {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191}, {SDLK_BACKQUOTE, 192}, {SDLK_LEFTBRACKET, 219}, {SDLK_BACKSLASH, 220},
    {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222},
};
// clang-format on

std::optional<int> codeOf(SDL_Keycode symbol)
{
    for (const KeyRun& run : KEYS) {
        if (symbol >= run.first && symbol < run.first + run.length)
            return run.code + (symbol - run.first);
    }
    return std::nullopt;
}

/// What the key in this place bears on an American keyboard.
SDL_Keycode americanSymbolAt(SDL_Scancode place)
{
    constexpr std::string_view FROM_A = "abcdefghijklmnopqrstuvwxyz1234567890\r\x1b\b\t -=[]\\\\;'`,./";
    const auto index = static_cast<std::size_t>(place - SDL_SCANCODE_A);
    return index < FROM_A.size() ? SDL_Keycode{FROM_A[index]} : SDLK_UNKNOWN;
}

}

std::optional<int> keyCodeOf(const SDL_Keysym& key)
{
    // A key goes by what it bears. One that bears another alphabet's letter goes by its place.
    const auto code = codeOf(key.sym);
    return code ? code : codeOf(americanSymbolAt(key.scancode));
}

}
