#pragma once

#include <SDL.h>

#include <map>

#include "engine/input/input.h"

namespace kestrune {

/// Posts the mouse, the fingers and the keys of a window to `director()`, in design points.
class InputReader {
public:
    explicit InputReader(SDL_Window& window);

    void read(const SDL_Event& event);

private:
    Vec2 pointOfMouse(int x, int y) const;
    void readButton(const SDL_MouseButtonEvent& button);
    void readFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase);
    void cancelTouches();

    SDL_Window& window_;
    bool mouseHeld_ = false;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;  ///< The touch id of each that is down.
    int lastFingerId_ = 0;
};

}  // namespace kestrune
