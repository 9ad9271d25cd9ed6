#pragma once

#include "engine/input/Key.h"
#include "engine/input/Touch.h"

#include <span>
#include <string>

/// What the player does in the present frame. It changes only as a frame begins, by what Inject.h has been
/// told since the last one. Main thread only.
namespace Engine::Input {

/// The finger that the mouse's left button stands in for.
constexpr int kMouseFinger = 100;

/// In the order in which they began. However short, a touch has a Began frame, at least one Moved or
/// Stationary frame, and an Ended or Cancelled frame.
std::span<const Touch> Touches();

/// Each is true once the device has been heard from.
bool IsMousePresent();
bool IsTouchSupported();

Vector2 MousePosition();
/// In notches, with y positive away from the player.
Vector2 MouseScroll();

/// A stroke shorter than a frame goes down and up in the same frame, and is never held.
bool IsHeld(Key key);
bool WentDown(Key key);
bool WentUp(Key key);

/// The named controls are "Horizontal" and "Vertical" (the arrows, or WASD), "Submit", "Cancel" and
/// "Mouse ScrollWheel". All throw ArgumentError for another name. Keys give -1, 0 or 1, without smoothing.
float Axis(std::string_view name);
bool IsButtonHeld(std::string_view name);
bool ButtonWentDown(std::string_view name);
bool ButtonWentUp(std::string_view name);

/// Motion sensors. The acceleration is in g, as the device feels it: at rest, screen up in portrait, it is
/// (0, -1, 0), with x to the screen's right and z out of its back. Zero without an accelerometer.
bool IsAccelerometerPresent();
Vector3 Acceleration();

/// The gyroscope reads only while it is enabled, which a program asks for; off, or absent, its rate is zero.
bool IsGyroscopePresent();
bool IsGyroEnabled();
void SetGyroEnabled(bool enabled);
/// Radians per second about the device's x (screen right), y (screen up) and z axes, without bias.
Vector3 GyroRotationRateUnbiased();

/// Either a key, which repeats while it is held, or a piece of text.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

/// For text fields: the frame's keystrokes in order.
std::span<const Keystroke> Keystrokes();

/// Set while a text field is being edited, for the host to offer its keyboard or input method.
bool IsTextEntryWanted();
void SetTextEntryWanted(bool wanted);

} // namespace Engine::Input
