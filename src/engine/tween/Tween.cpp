/*
 * Owns the running tweens and steps them from a frame hook. Start adds to the list, and Kill only
 * empties a tween's function; StepAll removes such tweens once its loop is over. Tweens in a
 * sequence stay in the list but are moved by Seek instead of the clock.
 */
#include "engine/tween/Tween.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "engine/host/Frame.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

struct State {
    std::vector<Tween::Pointer> running;
};

const FrameHook stepHook(FrameStage::Tweens, Tween::StepAll);
const FrameHook shutdownHook(FrameStage::Shutdown, Tween::DropAll);

} // namespace

Tween::Pointer Tween::Start(const Handle<Object>& target, float duration, Delegate<void(float)> apply) {
    const Pointer tween = NeverDestroyed<State>().running.emplace_back(std::make_shared<Tween>());
    tween->m_target = target;
    tween->m_duration = duration;
    tween->m_apply = std::move(apply);
    return tween;
}

void Tween::KillAllOf(const Handle<Object>& target) {
    for (const Pointer& tween : NeverDestroyed<State>().running) {
        // Without the first test, an empty handle would match the tweens that have no target.
        if (target && tween->m_target == target)
            tween->Root()->Kill();
    }
}

Tween::Pointer Tween::Root() {
    const Pointer sequence = m_sequence.lock();
    // Sequences can be nested, so this climbs to the outermost driver.
    return sequence ? sequence->Root() : shared_from_this();
}

Tween::Pointer Tween::SetEase(Ease ease) {
    m_ease = ease;
    m_curve.reset();
    return shared_from_this();
}

Tween::Pointer Tween::SetCurve(Curve curve) {
    if (curve.Keys().empty())
        throw ArgumentError("a tween's curve needs keys");
    m_curve = std::move(curve);
    return shared_from_this();
}

Tween::Pointer Tween::OnComplete(Action callback) {
    if (IsActive())
        m_onComplete = std::move(callback);
    return shared_from_this();
}

void Tween::Kill(bool complete) {
    complete = complete && IsActive();
    // Taken out before the call, so the tween already counts as over while its last step and
    // completion run, and a Kill from inside them does nothing.
    const auto apply = std::exchange(m_apply, nullptr);
    const Action onComplete = std::exchange(m_onComplete, nullptr);
    // A curve may end elsewhere than at 1, so its own last value is used; an ease ends at exactly
    // 1.
    if (complete)
        apply(m_curve ? Eased(1) : 1);
    if (complete && onComplete)
        onComplete();
}

bool Tween::IsActive() const {
    return m_apply && (m_target || m_target == Handle<Object>());
}

void Tween::StepAll() {
    auto& running = NeverDestroyed<State>().running;
    // A step may start tweens and so grow the list. Indexing survives that, and the fixed count
    // leaves the new ones for the next pass.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        Tween& tween = *running[i];
        if (tween.m_inSequence) {
            const Pointer sequence = tween.m_sequence.lock();
            if (!sequence || !sequence->IsActive())
                tween.Kill();
        } else if (!tween.IsActive() || !Guarded([&] { tween.Step(Time::Delta()); })) {
            tween.Kill();
        }
    }
    std::erase_if(running, [](const Pointer& tween) { return !tween->m_apply; });
}

void Tween::DropAll() {
    for (const Pointer& tween : std::exchange(NeverDestroyed<State>().running, {}))
        tween->Kill();
}

void Tween::Step(float seconds) {
    m_elapsed += seconds;
    // A duration of zero goes straight to the end, so the division never meets it.
    if (m_elapsed < m_duration)
        m_apply(Eased(m_elapsed / m_duration));
    else
        Kill(true);
}

void Tween::Seek(float t) {
    if (IsActive())
        m_apply(Eased(t));
}

float Tween::Eased(float t) const {
    // Stretches the share over the curve's time: with the last key at 2, a share of 0.5 reads the
    // curve at 1.
    return m_curve ? m_curve->Evaluate(t * m_curve->Keys().back().time) : Evaluate(m_ease, t);
}

} // namespace Engine
