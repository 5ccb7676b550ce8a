#pragma once

#include "core/Geometry.h"

#include <SDL_events.h>
#include <map>

namespace drov {

class Runtime;

/// Passes the window's key, text and mouse events to the game.
class Input {
public:
    Input(Runtime& target, const Rect& stageArea);

    void handle(const SDL_Event& event);

private:
    void press(const SDL_Keysym& key);
    void release(SDL_Scancode place);
    void click(const SDL_MouseButtonEvent& button);

    Runtime& game;
    Rect stage;
    std::map<SDL_Scancode, int> held;  ///< with the code under which each key went down
};

}
