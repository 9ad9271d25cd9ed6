#pragma once

#include "engine/tween/Tween.h"

#include <vector>

namespace Engine {

/// Tweens, pauses and calls one after another, stepped as one tween. Steps may be appended until it first
/// steps, which is in the frame after the one that made it. Main thread only.
///
/// A tween handed to a sequence no longer steps by itself; it ends with the sequence, and killing it, or all
/// of its target's tweens, kills the sequence.
class Sequence : public std::enable_shared_from_this<Sequence> {
public:
    using Pointer = std::shared_ptr<Sequence>;

    /// The sequence dies with its target, if it has one.
    static Pointer Create(const Handle<Object>& target = {});

    /// Throws StateError once the sequence has begun, ArgumentError for a tween that is over or in a
    /// sequence.
    Pointer Append(const Tween::Pointer& tween);
    Pointer AppendInterval(float seconds);
    Pointer AppendCallback(Action callback);
    Pointer OnComplete(Action callback);

    /// The tween that steps the sequence, for those who hold tweens.
    Tween::Pointer AsTween() const;
    /// With `complete`, every step is first run to its end, in order.
    void Kill(bool complete = false);
    bool IsActive() const;
    float Duration() const { return m_duration; }

private:
    struct Step {
        float start = 0;
        float duration = 0;
        Tween::Pointer tween;
        Action callback;
        bool done = false;
    };

    Pointer Add(Step step);
    void Advance(float elapsed);

    std::vector<Step> m_steps;
    float m_duration = 0;
    bool m_begun = false;
    std::weak_ptr<Tween> m_driver;
};

} // namespace Engine
