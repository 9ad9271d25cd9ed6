#pragma once

#include "base/Delegate.h"
#include "engine/math/Curve.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"

#include <optional>

namespace Engine {

/// A change spread over scaled time, stepped once a frame after the updates. It runs whether or not anyone
/// holds it, and dies with its target or at an exception. Tweens.h has the common ones. Main thread only.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Pointer = std::shared_ptr<Tween>;

    /// `apply` gets the eased share of the way, ending with 1. Without a target, the tween simply runs to its
    /// end.
    static Pointer Start(const Handle<Object>& target, float duration, Delegate<void(float)> apply);
    /// A tween that stands in a sequence takes its sequence with it.
    static void KillAllOf(const Handle<Object>& target);

    /// OutQuad unless set. A curve is read from 0 to the time of its last key.
    Pointer SetEase(Ease ease);
    Pointer SetCurve(Curve curve);
    Pointer OnComplete(Action callback);

    /// With `complete`, it first jumps to its end and calls the completion.
    void Kill(bool complete = false);
    bool IsActive() const;

    /// The frame's step, and the shutdown's.
    static void StepAll();
    static void DropAll();

private:
    friend class Sequence;

    void Step(float seconds);
    float Eased(float t) const;
    /// Where a sequence has put it: a share of its time from 0 to 1.
    void Seek(float t);
    Pointer Root();

    Handle<Object> m_target;
    float m_duration = 0;
    float m_elapsed = 0;
    Ease m_ease = Ease::OutQuad;
    std::optional<Curve> m_curve;
    /// Empty once the tween is over.
    Delegate<void(float)> m_apply;
    Action m_onComplete;
    /// The tween that steps this one in its place, if a sequence holds it.
    std::weak_ptr<Tween> m_sequence;
    bool m_inSequence = false;
};

} // namespace Engine
