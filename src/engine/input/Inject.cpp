/*
 * Records what devices report until the next frame begins. Key, mouse and sensor reports go into
 * the `coming` half of InputState, and touches go to the TouchTracker, which the left mouse button
 * also feeds as a finger of its own.
 */
#include "engine/input/Inject.h"

#include "engine/input/InputState.h"

namespace Engine::Inject {
namespace {

InputState::Devices& Coming() {
    return InputState::Get().coming;
}

TouchTracker& Tracker() {
    return InputState::Get().touches;
}

} // namespace

void TouchDown(int fingerId, Vector2 position, TouchType type) {
    if (fingerId < 0)
        throw ArgumentError("a finger id cannot be negative");
    Coming().touchSupported = true;
    Tracker().Press(fingerId, position, type);
}

void TouchMove(int fingerId, Vector2 position) {
    Tracker().Move(fingerId, position);
}

void TouchUp(int fingerId, Vector2 position) {
    // The final position must be stored first, since Move finds only a finger that is still down.
    Tracker().Move(fingerId, position);
    Tracker().Lift(fingerId, TouchPhase::Ended);
}

void TouchCancel(int fingerId) {
    Tracker().Lift(fingerId, TouchPhase::Cancelled);
}

void Tap(Vector2 position, int fingerId) {
    TouchDown(fingerId, position);
    TouchUp(fingerId, position);
}

void MouseMove(Vector2 position) {
    Coming().mousePresent = true;
    Coming().mousePosition = position;
    // Does nothing unless the left button is down, as the tracker then has no such finger.
    Tracker().Move(Input::kMouseFinger, position);
}

void MouseScroll(Vector2 notches) {
    Coming().mousePresent = true;
    // Several wheel events can come between two frames, so they add up.
    Coming().mouseScroll += notches;
}

void KeyDown(Key key) {
    if (key == Key::None)
        return;
    InputState::Devices& devices = Coming();
    const auto code = static_cast<std::size_t>(key);
    // Comes before the check for a held key, so that a repeat yields a keystroke but no second
    // wentDown. Mouse buttons, which follow the keyboard in Key, yield none.
    if (key < Key::MouseLeft)
        devices.keystrokes.push_back({key, {}});
    if (devices.held[code])
        return;
    devices.held[code] = devices.wentDown[code] = true;
    if (key == Key::MouseLeft)
        Tracker().Press(Input::kMouseFinger, devices.mousePosition, TouchType::Direct);
}

void KeyUp(Key key) {
    InputState::Devices& devices = Coming();
    const auto code = static_cast<std::size_t>(key);
    // A late release, as after ReleaseAll, is dropped here and does not count as a second wentUp.
    if (!devices.held[code])
        return;
    devices.held[code] = false;
    devices.wentUp[code] = true;
    if (key == Key::MouseLeft)
        Tracker().Lift(Input::kMouseFinger, TouchPhase::Ended);
}

void Text(std::string text) {
    // Shares one queue with the keys, which keeps text and keys in the order of typing.
    Coming().keystrokes.push_back({Key::None, std::move(text)});
}

void Acceleration(Vector3 g) {
    Coming().accelerometerPresent = true;
    Coming().acceleration = g;
}

void RotationRate(Vector3 radiansPerSecond) {
    Coming().gyroscopePresent = true;
    Coming().rotationRate = radiansPerSecond;
}

void SensorsLost(bool accelerometer, bool gyroscope) {
    InputState::Devices& devices = Coming();
    if (accelerometer) {
        devices.accelerometerPresent = false;
        devices.acceleration = {};
    }
    if (gyroscope) {
        devices.gyroscopePresent = false;
        devices.rotationRate = {};
    }
}

void ReleaseAll() {
    Tracker().CancelAll();
    // Copies the held keys before they are cleared. KeyUp is not used, as it would end the left
    // button's touch as Ended.
    Coming().wentUp |= Coming().held;
    Coming().held.reset();
}

} // namespace Engine::Inject
