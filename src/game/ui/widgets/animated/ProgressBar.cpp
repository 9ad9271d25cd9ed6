/*
 * Drives a two-layer bar through one template shared by the image and slider versions. SetValue
 * writes the front layer and sets the timers; TweenMid, given the frame's seconds, counts them
 * down and moves the middle layer towards m_value. The overloads of Share and SetShare hide the
 * difference between the layer types and tolerate a missing layer.
 */
#include "game/ui/widgets/animated/ProgressBar.h"

#include "engine/scene/types/RegisterType.h"

#include <cmath>

namespace Game {
namespace {

const RegisterType<ProgressBar, Behaviour> registered("ProgressBar");
const RegisterType<ProgressBarGroup, Behaviour> registeredGroup("ProgressBarGroup");

template <class Bar>
void DescribeBar(TypeBuilder<Bar>& type) {
    type.template Field<&Bar::front>("front")
        .template Field<&Bar::mid>("mid")
        .template Field<&Bar::tweenSpeed>("tweenSpeed")
        .template Field<&Bar::delayTime>("delayTime")
        .template Field<&Bar::fixedTweenTime>("fixedTweenTime")
        .template Message<&Bar::SetValueMessage>("SetValue")
        .template Message<&Bar::TweenMidMessage>("TweenMid");
}

float Share(const Handle<UI::Image>& layer) {
    return layer ? layer->FillAmount() : 0;
}

void SetShare(const Handle<UI::Image>& layer, float share) {
    if (layer)
        layer->SetFillAmount(share);
}

float Share(const Handle<UI::Slider>& layer) {
    return layer ? layer->Value() : 0;
}

void SetShare(const Handle<UI::Slider>& layer, float share) {
    if (layer)
        layer->SetValue(share);
}

} // namespace

void ProgressBar::Describe(TypeBuilder<ProgressBar>& type) {
    DescribeBar(type);
}

void ProgressBarGroup::Describe(TypeBuilder<ProgressBarGroup>& type) {
    DescribeBar(type);
}

template <class Layer>
void TrailingBar<Layer>::SetValue(float value, bool withMid) {
    // NaN becomes 0 here, since it would pass through the clamp and never equal m_value.
    value = std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f);
    // m_value starts at -1, outside the clamped range, so the first call always gets past this
    // test.
    if (value == m_value)
        return;
    m_prevValue = m_value;
    m_value = value;
    SetShare(front, value);
    if (withMid) {
        SetShare(mid, value);
        return;
    }
    m_delayTimer = delayTime;
    if (fixedTweenTime) {
        // Fixed mode blends from m_prevValue, so a new value in mid-trail makes the middle layer
        // jump to the previous target first.
        SetShare(mid, m_prevValue);
        m_fixedTweenTimer = tweenSpeed;
    }
}

template <class Layer>
void TrailingBar<Layer>::TweenMid(float deltaTime) {
    m_delayTimer -= deltaTime;
    if (m_delayTimer > 0 || !mid)
        return;
    const float shown = Share(mid);
    if (shown == m_value)
        return;
    if (fixedTweenTime) {
        // After the first value m_prevValue is still -1, which is no share to blend from.
        if (m_prevValue < 0)
            return;
        m_fixedTweenTimer -= deltaTime;
        // From 1 to 0.4 with tweenSpeed 2 and 0.5 s left, the remainder is 0.25 and the layer
        // shows 0.4 + 0.6 × 0.25 = 0.55.
        const float left = tweenSpeed > 0 ? std::clamp(m_fixedTweenTimer / tweenSpeed, 0.0f, 1.0f) : 0;
        SetShare(mid, m_value + (m_prevValue - m_value) * left);
        return;
    }
    const float step = tweenSpeed * deltaTime;
    // A gap no wider than the step is closed exactly, so the layer cannot swing around the target
    // and the equality test above ends the trail.
    SetShare(mid, std::abs(m_value - shown) <= step ? m_value : shown + (m_value > shown ? step : -step));
}

// The member bodies live here and the header declares these instances extern, so another layer
// type needs its own line in both places, and its own Share and SetShare.
template class TrailingBar<UI::Image>;
template class TrailingBar<UI::Slider>;

} // namespace Game
