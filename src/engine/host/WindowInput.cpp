/*
 * Translates SDL's mouse, keyboard, text and finger events into calls to Inject. Keys and buttons
 * are mapped to the engine's Key, and positions are turned from window units, measured from the
 * top left, into screen pixels from the bottom left. Finger ids are the one thing remembered
 * between events.
 */
#include "engine/host/WindowInput.h"

#include "engine/host/Screen.h"
#include "engine/input/Inject.h"
#include "engine/input/Input.h"

#include <SDL.h>

namespace Engine {
namespace {

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_LEFT, Key::Left},       {SDLK_RIGHT, Key::Right},    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},       {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_KP_ENTER, Key::Return}, {SDLK_AC_BACK, Key::Escape},
};

Key KeyOfCode(SDL_Keycode code) {
    for (const auto& [named, key] : kNamedKeys) {
        if (named == code)
            return key;
    }
    // SDL's codes below 128 are ASCII, as Key's are. Larger ones must stop here, since the cast to
    // a byte would turn them into some other key.
    return code > 0 && code < 128 ? static_cast<Key>(code) : Key::None;
}

Key KeyOfButton(int button) {
    if (button == SDL_BUTTON_LEFT)
        return Key::MouseLeft;
    return button == SDL_BUTTON_RIGHT    ? Key::MouseRight
           : button == SDL_BUTTON_MIDDLE ? Key::MouseMiddle
                                         : Key::None;
}

void InjectKey(Key key, bool down) {
    if (key != Key::None)
        down ? Inject::KeyDown(key) : Inject::KeyUp(key);
}

/// SDL's finger ids are any numbers; the engine's are small, and are used again once the finger has lifted.
void InjectFinger(const SDL_TouchFingerEvent& event, Vector2 position) {
    using Finger = std::optional<std::pair<SDL_TouchID, SDL_FingerID>>;
    // The index of a slot is the engine's finger id. When all 16 are taken, a further finger is
    // ignored for its whole contact.
    static std::array<Finger, 16> fingers;

    const Finger finger({event.touchId, event.fingerId});
    auto slot = std::ranges::find(fingers, finger);
    // Only a press may claim a free slot, and it gets the lowest: if fingers 0 and 1 are down and
    // 0 lifts, the next finger is 0.
    if (slot == fingers.end() && event.type == SDL_FINGERDOWN)
        slot = std::ranges::find(fingers, Finger());
    if (slot == fingers.end())
        return;

    const int id = static_cast<int>(slot - fingers.begin());
    *slot = event.type == SDL_FINGERUP ? Finger() : finger;
    if (event.type == SDL_FINGERDOWN) {
        const bool direct = SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT;
        Inject::TouchDown(id, position, direct ? TouchType::Direct : TouchType::Indirect);
    } else if (event.type == SDL_FINGERUP) {
        Inject::TouchUp(id, position);
    } else {
        Inject::TouchMove(id, position);
    }
}

} // namespace

void InjectWindowInput(const SDL_Event& event, Vector2 windowSize, Rect picture) {
    // One scale serves both axes because the picture keeps the screen's shape. With a window 960
    // high and a picture 540 wide at (230, 0) for a screen 1080 wide, a point 500 from the left
    // and 240 from the top gives (270, 720), then (540, 1440).
    const auto onScreen = [&](float fromLeft, float fromTop) {
        const Vector2 inPicture = Vector2(fromLeft, windowSize.y - fromTop) - picture.Min();
        return inPicture * (Screen::Width() / std::max(picture.width, 1.0f));
    };
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return Inject::MouseMove(onScreen(event.motion.x + 0.5f, event.motion.y + 0.5f));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The position goes first, because a left press starts its touch wherever the mouse was
        // last reported.
        Inject::MouseMove(onScreen(event.button.x + 0.5f, event.button.y + 0.5f));
        return InjectKey(KeyOfButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEWHEEL:
        return Inject::MouseScroll({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return InjectKey(KeyOfCode(event.key.keysym.sym), event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT:
        return Inject::Text(event.text.text);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // SDL gives a finger's position as a fraction of the window.
        return InjectFinger(event.tfinger,
                            onScreen(event.tfinger.x * windowSize.x, event.tfinger.y * windowSize.y));
    }
}

} // namespace Engine
