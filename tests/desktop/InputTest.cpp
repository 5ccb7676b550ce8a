/*
 * Checks how SDL key events become the game's numeric key codes, first through keyCodeOf alone,
 * then through an Input that passes them on to the stage signals of a Runtime.
 */
#include "sdl/Input.h"

#include "host/Runtime.h"
#include "sdl/KeyTranslation.h"
#include "services/DesktopHost.h"

#include <gmock/gmock.h>
#include <set>

namespace drov {
namespace {

TEST(Keys, EveryCodeThatHasANameComesFromSomeKey)
{
    const std::pair<int, int> named[] = {{8, 9},     {12, 13},   {16, 17},  {19, 20},  {27, 27},
                                         {32, 40},   {45, 57},   {65, 90},  {96, 107}, {109, 126},
                                         {144, 145}, {186, 192}, {219, 222}};
    std::set<int> expected;
    for (const auto& [first, last] : named) {
        for (int code = first; code <= last; ++code)
            expected.insert(code);
    }
    std::set<int> delivered;
    for (int n = 0; n < SDL_NUM_SCANCODES; ++n) {
        // Each number is tried both as a character and as a scancode turned into a keycode, since
        // keys that bear no character have symbols of the second kind.
        for (const SDL_Keycode symbol : {n, SDL_SCANCODE_TO_KEYCODE(n)}) {
            if (const auto code = keyCodeOf({.sym = symbol}))
                delivered.insert(*code);
        }
    }
    EXPECT_EQ(delivered, expected);
}

TEST(Keys, GoByWhatTheyBearOrElseByTheirPlace)
{
    EXPECT_EQ(keyCodeOf({SDL_SCANCODE_Y, SDLK_z}), 'Z');
    // The Cyrillic letter yields no code of its own, so the key's place decides.
    EXPECT_EQ(keyCodeOf({SDL_SCANCODE_Z, U'я'}), 'Z');
    EXPECT_EQ(keyCodeOf({SDL_SCANCODE_SEMICOLON, U'ö'}), 186);
    EXPECT_EQ(keyCodeOf({SDL_SCANCODE_KP_9, SDLK_KP_9}), 105);
    EXPECT_EQ(keyCodeOf({SDL_SCANCODE_LALT, SDLK_LALT}), std::nullopt);
}

TEST(Input, RepeatsArePassedOnAndNoKeyStaysDownOrComesUpEarly)
{
    DesktopHost host({});
    Runtime game(host, 8, 8);
    Input input(game, {0, 0, 8, 8});
    std::vector<int> seen;  // a release is negative
    const auto downs = game.stage().keyDown.connect([&](int code) { seen.push_back(code); });
    const auto ups = game.stage().keyUp.connect([&](int code) { seen.push_back(-code); });
    const auto send = [&](Uint32 type, SDL_Keysym key) {
        input.handle({.key = {.type = type, .keysym = key}});
    };
    const SDL_Keysym left{SDL_SCANCODE_LEFT, SDLK_LEFT};
    const SDL_Keysym leftShift{SDL_SCANCODE_LSHIFT, SDLK_LSHIFT};
    const SDL_Keysym rightShift{SDL_SCANCODE_RSHIFT, SDLK_RSHIFT};

    for (const SDL_Keysym& key : {leftShift, rightShift, left, left})
        send(SDL_KEYDOWN, key);
    // Both shifts share code 16, so nothing is released while the right one is still held.
    send(SDL_KEYUP, leftShift);
    // Losing the focus releases what is still down, here 37 and then 16, so the later release of
    // the left arrow adds nothing.
    input.handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    send(SDL_KEYUP, left);
    EXPECT_THAT(seen, testing::ElementsAre(16, 16, 37, 37, -37, -16));
}

}
}
