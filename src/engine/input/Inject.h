#pragma once

#include "engine/input/Key.h"
#include "engine/input/Touch.h"

#include <string>

/// The way in for the host's devices, for tests and for automatic play. What is reported here shows in
/// Input.h from the next frame on. Positions are pixels from the screen's bottom left corner. Main thread
/// only.
namespace Engine::Inject {

/// Throws ArgumentError for a negative finger id. A finger that is down already is cancelled first; the other
/// three ignore one that is not down.
void TouchDown(int fingerId, Vector2 position, TouchType type = TouchType::Direct);
void TouchMove(int fingerId, Vector2 position);
void TouchUp(int fingerId, Vector2 position);
void TouchCancel(int fingerId);

/// Down and up in one place, which takes three frames to play out.
void Tap(Vector2 position, int fingerId = 0);

void MouseMove(Vector2 position);
void MouseScroll(Vector2 notches);

/// Mouse buttons are keys, and the left one is also a touch at the mouse's position. KeyDown for a key that
/// is held is a repeat.
void KeyDown(Key key);
void KeyUp(Key key);

/// Typed text, in UTF-8.
void Text(std::string text);

/// What the motion sensors read, in the units of Input.h. Each reading also tells that its sensor is present.
void Acceleration(Vector3 g);
void RotationRate(Vector3 radiansPerSecond);
/// A sensor that has gone, or that tests want absent again; its reading becomes zero.
void SensorsLost(bool accelerometer, bool gyroscope);

/// Cancels every touch and lifts every key, for a window that will not hear of their ends.
void ReleaseAll();

} // namespace Engine::Inject
