#pragma once

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/images/Image.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// A bar of two layers: the front shows a new value at once, and the middle one trails it after a delay, at
/// tweenSpeed a second or, in fixed-time mode, over tweenSpeed seconds. Its owner calls TweenMid once a
/// frame. `Layer` is a filled image or a slider, whose fill amount or value is the layer's share.
template <class Layer>
class TrailingBar : public Behaviour {
public:
    /// Clamped to 0 … 1; the same value again changes nothing. With `withMid` the middle layer jumps too.
    void SetValue(float value, bool withMid);
    void TweenMid(float deltaTime);

    /// For SceneObject::SendMessage, as "SetValue" (a share that the middle trails) and "TweenMid" (seconds).
    void SetValueMessage(const Value& value) { SetValue(value.AsFloat(), false); }
    void TweenMidMessage(const Value& seconds) { TweenMid(seconds.AsFloat()); }

    Handle<Layer> front, mid;
    float tweenSpeed = 1;
    float delayTime = 0;
    bool fixedTweenTime = false;

private:
    float m_prevValue = -1;
    float m_value = -1;
    float m_delayTimer = 0;
    float m_fixedTweenTimer = 0;
};

extern template class TrailingBar<UI::Image>;
extern template class TrailingBar<UI::Slider>;

/// Of filled images.
class ProgressBar : public TrailingBar<UI::Image> {
public:
    static void Describe(TypeBuilder<ProgressBar>& type);
};

/// Of sliders.
class ProgressBarGroup : public TrailingBar<UI::Slider> {
public:
    static void Describe(TypeBuilder<ProgressBarGroup>& type);
};

} // namespace Game
