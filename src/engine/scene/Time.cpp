/*
 * Turns the real length of each frame into scaled, unscaled and smoothed deltas with running
 * totals, and deals out fixed steps from the scaled time not yet used up. BeginFrame feeds the
 * totals; NextFixedStep must then be called until it answers false, which also switches Delta back
 * to the frame's length.
 */
#include "engine/scene/Time.h"

#include "base/NeverDestroyed.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr double kLongestDelta = 1.0 / 3;
// Lets a step fall due when single and double precision disagree on its length.
constexpr double kStepTolerance = 1e-6;
// The share of each change of the frame's length that the smoothed length takes on.
constexpr float kSmoothing = 0.2f;

struct State {
    Clock clock = SteadySeconds;
    double now = 0;
    double unscaledNow = 0;
    double unstepped = 0;
    double sceneLoadedAt = 0;
    float delta = 0;
    float smoothDelta = 0;
    float unscaledDelta = 0;
    float fixedDelta = 0.02f;
    float scale = 1;
    int frameCount = 0;
    bool inFixedStep = false;
};

State& Times() {
    return NeverDestroyed<State>();
}

} // namespace

float Time::Delta() {
    return Times().inFixedStep ? Times().fixedDelta : Times().delta;
}

float Time::SmoothDelta() {
    return Times().smoothDelta;
}

float Time::UnscaledDelta() {
    return Times().unscaledDelta;
}

double Time::Now() {
    return Times().now;
}

double Time::UnscaledNow() {
    return Times().unscaledNow;
}

double Time::SinceSceneLoad() {
    return Times().now - Times().sceneLoadedAt;
}

int Time::FrameCount() {
    return Times().frameCount;
}

double Time::Real() {
    return Times().clock();
}

void Time::Restart() {
    // Saved first, since the fresh state would bring back the default clock.
    Clock clock = std::move(Times().clock);
    Times() = {};
    Times().clock = std::move(clock);
}

void Time::SetClock(Clock clock) {
    Times().clock = std::move(clock);
}

float Time::Scale() {
    return Times().scale;
}

void Time::SetScale(float scale) {
    // Written as a negated range so that NaN is refused as well.
    if (!(scale >= 0 && scale <= 100))
        throw ArgumentError("the time scale must be between 0 and 100");
    Times().scale = scale;
}

float Time::FixedDelta() {
    return Times().fixedDelta;
}

void Time::SetFixedDelta(float seconds) {
    // The lower bound also lets NextFixedStep come to an end: a step of 0 would use up no time.
    if (!(seconds >= 0.001f && seconds <= 10))
        throw ArgumentError("the fixed step must be between 0.001 and 10 seconds");
    Times().fixedDelta = seconds;
}

void Time::BeginFrame(double realSeconds) {
    State& state = Times();
    const double scaled = std::min(realSeconds, kLongestDelta) * state.scale;
    ++state.frameCount;
    state.unscaledDelta = static_cast<float>(realSeconds);
    state.unscaledNow += realSeconds;
    state.delta = static_cast<float>(scaled);
    // Tested before `now` grows, so the first frame gives its own length. Later, 0.02 followed by
    // a frame of 0.12 gives 0.02 + 0.1 * 0.2 = 0.04.
    state.smoothDelta =
        state.now == 0 ? state.delta : state.smoothDelta + (state.delta - state.smoothDelta) * kSmoothing;
    state.now += scaled;
    state.unstepped += scaled;
}

void Time::MarkSceneLoad() {
    Times().sceneLoadedAt = Times().now;
}

bool Time::NextFixedStep() {
    State& state = Times();
    // With 0.05 unstepped and a step of 0.02, two steps fall due and 0.01 is carried over. The
    // tolerance matters for a step of 0.1f, which is slightly more than the double 0.1.
    state.inFixedStep = state.unstepped + kStepTolerance >= state.fixedDelta;
    if (state.inFixedStep)
        state.unstepped -= state.fixedDelta;
    return state.inFixedStep;
}

} // namespace Engine
