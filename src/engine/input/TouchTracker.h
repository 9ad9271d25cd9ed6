#pragma once

#include "engine/input/Touch.h"

#include <deque>
#include <span>
#include <vector>

namespace Engine {

/// Spreads what fingers do between frames over as many frames as it takes for each phase to be seen.
class TouchTracker {
public:
    void Press(int fingerId, Vector2 position, TouchType type);
    void Move(int fingerId, Vector2 position);
    /// `ending` is Ended or Cancelled.
    void Lift(int fingerId, TouchPhase ending);
    void CancelAll();

    void BeginFrame();
    std::span<const Touch> Touches() const { return m_touches; }

private:
    /// One contact of a finger, from its press to its lift.
    struct Stroke {
        Touch shown;
        Vector2 latest;
        bool begun = false;
        bool lifted = false;
        TouchPhase ending = TouchPhase::Ended;

        void Advance();
    };

    Stroke* FindHeld(int fingerId);

    /// Oldest first. A stroke waits here while an earlier one of its finger is still playing out.
    std::deque<Stroke> m_strokes;
    std::vector<Touch> m_touches;
};

} // namespace Engine
