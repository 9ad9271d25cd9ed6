/*
 * Runs steps in turn on the clock of a single driver tween. Each Append adds a step with a fixed
 * start time and lengthens the driver, whose share of time Advance turns back into seconds. The
 * driver owns the sequence through its closure, while the sequence holds the driver only weakly,
 * so the two form no cycle.
 */
#include "engine/tween/Sequence.h"

#include <cmath>

namespace Engine {

Sequence::Pointer Sequence::Create(const Handle<Object>& target) {
    const auto sequence = std::make_shared<Sequence>();
    const Tween::Pointer driver =
        Tween::Start(target, 0, [sequence](float t) { sequence->Advance(t * sequence->m_duration); });
    // The default OutQuad would bend the time of every step.
    driver->SetEase(Ease::Linear);
    sequence->m_driver = driver;
    return sequence;
}

Sequence::Pointer Sequence::Append(const Tween::Pointer& tween) {
    if (!tween || !tween->IsActive() || tween->m_inSequence)
        throw ArgumentError("a sequence takes only a running tween of its own");
    const Tween::Pointer driver = m_driver.lock();
    if (driver)
        tween->m_sequence = driver;
    tween->m_inSequence = true;
    // The length is read now. Steps added to a nested sequence afterwards are squeezed into it.
    return Add({.duration = std::max(tween->m_duration, 0.0f), .tween = tween});
}

Sequence::Pointer Sequence::AppendInterval(float seconds) {
    if (!std::isfinite(seconds))
        throw ArgumentError("a sequence's pause needs a finite length");
    return Add({.duration = std::max(seconds, 0.0f)});
}

Sequence::Pointer Sequence::AppendCallback(Action callback) {
    return Add({.callback = std::move(callback)});
}

Sequence::Pointer Sequence::OnComplete(Action callback) {
    if (const Tween::Pointer driver = m_driver.lock())
        driver->OnComplete(std::move(callback));
    return shared_from_this();
}

Tween::Pointer Sequence::AsTween() const {
    return m_driver.lock();
}

void Sequence::Kill(bool complete) {
    if (const Tween::Pointer driver = m_driver.lock())
        driver->Kill(complete);
}

bool Sequence::IsActive() const {
    const Tween::Pointer driver = m_driver.lock();
    return driver && driver->IsActive();
}

Sequence::Pointer Sequence::Add(Step step) {
    if (m_begun)
        throw StateError("a sequence that has begun takes no more steps");
    step.start = m_duration;
    m_duration += step.duration;
    m_steps.push_back(std::move(step));
    if (const Tween::Pointer driver = m_driver.lock())
        driver->m_duration = m_duration;
    return shared_from_this();
}

// Steps run strictly in turn, so that a callback sees every step before it at its end. A callback that kills
// the sequence before its end stops it there.
void Sequence::Advance(float elapsed) {
    m_begun = true;
    const bool finishing = elapsed >= m_duration;
    for (Step& step : m_steps) {
        if (step.done)
            continue;
        const float into = elapsed - step.start;
        // With steps of 1 and 0.5 seconds, 1.2 elapsed ends the first and puts the second at 0.4.
        // `finishing` ends the last step even if rounding leaves it a little short. A step of no
        // length never reaches the division.
        if (into < 0 || (into < step.duration && !finishing)) {
            if (step.tween && into >= 0)
                step.tween->Seek(into / step.duration);
            return;
        }
        // Set before the call, so that a callback which completes the sequence does not run again.
        step.done = true;
        if (step.tween)
            step.tween->Kill(true);
        else if (step.callback)
            step.callback();
        // On the finishing pass the driver has already given up its function and counts as
        // inactive, yet the remaining steps must still run.
        if (!finishing && !IsActive())
            return;
    }
}

} // namespace Engine
