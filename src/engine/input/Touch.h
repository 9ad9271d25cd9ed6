#pragma once

#include "engine/math/Vector.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// An indirect touch is on a pad, and so points at nothing on the screen.
enum class TouchType { Direct, Indirect };

/// One finger in one frame, in pixels from the screen's bottom left corner.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    /// Since the previous frame.
    Vector2 delta;
    TouchType type = TouchType::Direct;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

} // namespace Engine
