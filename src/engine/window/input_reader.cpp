/*
 * Turns SDL events into inputs for the director and keeps track of which touches are open. A press
 * opens a touch, and moves and releases are passed on only while it is open. When the window loses
 * the focus or is minimised, all touches are closed at once, so a release that arrives later is
 * dropped. Positions go through designPoint, which turns the y axis round to point upwards.
 */
#include "engine/window/input_reader.h"

#include "engine/scene/director.h"

namespace kestrune {
namespace {

// Fingers are numbered from 1, so this id is not one of theirs.
constexpr int kMouseId = 0;

/// From shares of the window, measured from its top left.
Vec2 designPoint(float across, float down) {
    return {across * kScreen.width, (1 - down) * kScreen.height};
}

Key keyOf(const SDL_Keysym& key) {
    const auto sym = key.sym;
    if (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) return kBackKey;
    if (sym == SDLK_SPACE || (sym >= SDLK_a && sym <= SDLK_z) || (sym >= SDLK_0 && sym <= SDLK_9)) {
        return static_cast<Key>(sym);
    }
    // Some layouts have other signs on the digits, or no Latin letters; the key's place then counts.
    const auto place = key.scancode;
    // SDL's scancodes for the digit row run from 1 to 9 and then 0, hence the order of the string.
    if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_0) return "1234567890"[place - SDL_SCANCODE_1];
    // Above SDLK_DELETE lie the signs outside ASCII: a Cyrillic letter on the place of Q counts as
    // q, while a Latin letter has already been returned by its own sign.
    const bool isForeignLetter = sym > SDLK_DELETE && place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z;
    return isForeignLetter ? static_cast<Key>('a' + place - SDL_SCANCODE_A) : kNoKey;
}

void readKey(const SDL_KeyboardEvent& event) {
    const Key key = keyOf(event.keysym);
    // A key that is held down repeats its press; only the first is posted.
    if (key != kNoKey && !event.repeat) director().post(KeyInput{key, event.state == SDL_PRESSED});
}

}  // namespace

InputReader::InputReader(SDL_Window& window) : window_(window) {
    // SDL would report each finger as the mouse too.
    SDL_SetHintWithPriority(SDL_HINT_TOUCH_MOUSE_EVENTS, "0", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_MOUSE_TOUCH_EVENTS, "0", SDL_HINT_OVERRIDE);
}

void InputReader::read(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return readButton(event.button);
        case SDL_MOUSEMOTION:
            if (!mouseHeld_) return;
            return director().post(
                TouchInput{TouchPhase::Moved, kMouseId, pointOfMouse(event.motion.x, event.motion.y)});
        case SDL_MOUSEWHEEL:
            return director().post(
                WheelInput{pointOfMouse(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
        case SDL_FINGERDOWN: return readFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return readFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return readFinger(event.tfinger, TouchPhase::Ended);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return readKey(event.key);
        case SDL_WINDOWEVENT:
            // The releases may go elsewhere from now on, and a touch left open would then never
            // end.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                cancelTouches();
            }
    }
}

Vec2 InputReader::pointOfMouse(int x, int y) const {
    // Starting from 1 keeps the division defined should SDL not fill these in.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(&window_, &width, &height);
    return designPoint(static_cast<float>(x) / width, static_cast<float>(y) / height);
}

void InputReader::readButton(const SDL_MouseButtonEvent& button) {
    const bool isDown = button.state == SDL_PRESSED;
    if (button.button != SDL_BUTTON_LEFT || isDown == mouseHeld_) return;
    mouseHeld_ = isDown;
    director().post(
        TouchInput{isDown ? TouchPhase::Began : TouchPhase::Ended, kMouseId, pointOfMouse(button.x, button.y)});
}

void InputReader::readFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    // Fingers on a touchpad move the mouse, and touch nothing themselves.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // Two touch devices may use the same finger id, so the name holds both.
    const std::pair name{finger.touchId, finger.fingerId};
    if (phase == TouchPhase::Began) fingers_.try_emplace(name, ++lastFingerId_);
    // A finger whose touch was cancelled is not found, and its later moves and release end here.
    const auto held = fingers_.find(name);
    if (held == fingers_.end()) return;
    director().post(TouchInput{phase, held->second, designPoint(finger.x, finger.y)});
    if (phase == TouchPhase::Ended) fingers_.erase(held);
}

void InputReader::cancelTouches() {
    mouseHeld_ = false;
    fingers_.clear();
    director().post([] { director().touches().cancelAll(); });
}

}  // namespace kestrune
