/*
 * Queues each contact of a finger as a stroke and plays it out one phase per frame. Press, Move
 * and Lift only note what happened; BeginFrame advances the strokes and rebuilds the list that
 * Touches returns.
 */
#include "engine/input/TouchTracker.h"

#include <utility>

namespace Engine {

void TouchTracker::Press(int fingerId, Vector2 position, TouchType type) {
    // The old stroke stays queued to show its end, and the new one waits behind it.
    Lift(fingerId, TouchPhase::Cancelled);
    m_strokes.push_back({{fingerId, TouchPhase::Began, position, {}, type}, position});
}

void TouchTracker::Move(int fingerId, Vector2 position) {
    if (Stroke* stroke = FindHeld(fingerId))
        stroke->latest = position;
}

void TouchTracker::Lift(int fingerId, TouchPhase ending) {
    // A lifted stroke is not found again, so its first ending stands.
    if (Stroke* stroke = FindHeld(fingerId)) {
        stroke->lifted = true;
        stroke->ending = ending;
    }
}

void TouchTracker::CancelAll() {
    for (const Stroke& stroke : m_strokes)
        Lift(stroke.shown.fingerId, TouchPhase::Cancelled);
}

void TouchTracker::BeginFrame() {
    std::erase_if(m_strokes, [](const Stroke& stroke) { return stroke.shown.IsOver(); });
    m_touches.clear();
    // Strokes already begun go first and claim their finger's id, so a newer stroke of that finger
    // is skipped for this frame.
    for (const bool begun : {true, false}) {
        for (Stroke& stroke : m_strokes) {
            if (stroke.begun != begun ||
                std::ranges::count(m_touches, stroke.shown.fingerId, &Touch::fingerId))
                continue;
            stroke.Advance();
            m_touches.push_back(stroke.shown);
        }
    }
    // A stroke that had to wait must not overtake those that began meanwhile.
    if (!std::ranges::is_partitioned(m_strokes, &Stroke::begun))
        std::ranges::stable_partition(m_strokes, &Stroke::begun);
}

void TouchTracker::Stroke::Advance() {
    if (!std::exchange(begun, true))
        return;
    shown.delta = latest - shown.position;
    shown.position = latest;
    // Movement is shown before an ending. A tap gives Began, then Stationary because Began was
    // only just shown, then Ended.
    if (shown.delta.SqrMagnitude() > 0)
        shown.phase = TouchPhase::Moved;
    else
        shown.phase = lifted && shown.phase != TouchPhase::Began ? ending : TouchPhase::Stationary;
}

TouchTracker::Stroke* TouchTracker::FindHeld(int fingerId) {
    const auto found = std::ranges::find_if(
        m_strokes, [&](const Stroke& stroke) { return stroke.shown.fingerId == fingerId && !stroke.lifted; });
    return found == m_strokes.end() ? nullptr : &*found;
}

} // namespace Engine
