#pragma once

#include "engine/math/Rect.h"

union SDL_Event;

namespace Engine {

/// Passes an event of the mouse, the keyboard or a finger on to Inject, and ignores any other. `picture` is
/// the part of the window that shows the screen, from its bottom left.
void InjectWindowInput(const SDL_Event& event, Vector2 windowSize, Rect picture);

} // namespace Engine
