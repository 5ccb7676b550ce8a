#include "sdl/Input.h"

#include "host/Runtime.h"
#include "sdl/KeyTranslation.h"

namespace drov {

Input::Input(Runtime& target, const Rect& stageArea) : game(target), stage(stageArea) {}

void Input::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN: press(event.key.keysym); break;
    case SDL_KEYUP: release(event.key.keysym.scancode); break;
    case SDL_TEXTINPUT: game.typeText(event.text.text); break;
    case SDL_MOUSEMOTION: game.mouseMove({1.0 * event.motion.x, 1.0 * event.motion.y}); break;
    case SDL_MOUSEBUTTONUP: click(event.button); break;
    case SDL_WINDOWEVENT:
        // The releases will go to another window, and the character would run on for ever.
        while (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !held.empty())
            release(held.begin()->first);
        break;
    default: break;
    }
}

void Input::press(const SDL_Keysym& key)
{
    if (const auto code = keyCodeOf(key))
        game.keyDown(held.try_emplace(key.scancode, *code).first->second);
}

void Input::release(SDL_Scancode place)
{
    const auto key = held.extract(place);
    // Both Shift keys have one code, which stays down until the second is let go.
    const auto sameCode = [&](const auto& other) { return other.second == key.mapped(); };
    if (key && std::ranges::none_of(held, sameCode))
        game.keyUp(key.mapped());
}

void Input::click(const SDL_MouseButtonEvent& button)
{
    const Point position{1.0 * button.x, 1.0 * button.y};
    if (button.button == SDL_BUTTON_LEFT && stage.contains(position))
        game.click(position);
}

}
