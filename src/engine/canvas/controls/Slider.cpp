/*
 * Keeps a number within two bounds and mirrors it in the anchors of a fill and a handle. Pointer
 * presses and drags become a share of the track from 0 to 1, which SetNormalizedValue maps onto
 * the bounds and SetValue then clamps, stores, shows and reports. Direction matters only where
 * shares meet the screen, in ShowValue and SetFromPointer, so the stored value does not depend on
 * it.
 */
#include "engine/canvas/controls/Slider.h"

#include "base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/types/RegisterType.h"

#include <cmath>

namespace Engine::UI {
namespace {

const RegisterType<Slider, Selectable> registered("Slider");

int AxisOf(SliderDirection direction) {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Reversed(SliderDirection direction) {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

} // namespace

std::vector<EnumName> EnumNames(SliderDirection) {
    using enum SliderDirection;
    return {{"LeftToRight", LeftToRight},
            {"RightToLeft", RightToLeft},
            {"BottomToTop", BottomToTop},
            {"TopToBottom", TopToBottom}};
}

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Field<&Slider::fillRect>("fillRect")
        .Field<&Slider::handleRect>("handleRect")
        .Field<&Slider::direction>("direction")
        .Field<&Slider::wholeNumbers>("wholeNumbers")
        .Field<&Slider::m_minValue>("minValue")
        .Field<&Slider::m_maxValue>("maxValue")
        .Field<&Slider::m_value>("value");
}

float Slider::Clamped(float value) const {
    // The bounds may be given in either order, but std::clamp needs the lower one first: with
    // bounds 10 and 0, a value of 12 becomes 10.
    const float low = std::min(m_minValue, m_maxValue), high = std::max(m_minValue, m_maxValue);
    // NaN compares false with everything and would pass through the clamp unchanged.
    if (std::isnan(value))
        value = low;
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    const float before = m_value;
    SetValueWithoutNotify(value);
    // Compares what was stored, not what was asked for: 1.4 sent to a slider already at its upper
    // bound of 1 raises nothing.
    if (m_value != before)
        RaiseGuarded(onValueChanged, m_value);
}

void Slider::SetValueWithoutNotify(float value) {
    m_value = Clamped(value);
    ShowValue();
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero. Bounds in falling order work, as both signs cancel: from
    // 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return m_maxValue == m_minValue
               ? 0
               : std::clamp((m_value - m_minValue) / (m_maxValue - m_minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(m_minValue + (m_maxValue - m_minValue) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::SetBounds(float minValue, float maxValue) {
    m_minValue = minValue;
    m_maxValue = maxValue;
    // Fits the old value to the new bounds and redraws, so listeners hear of it if the value had
    // to move: 8 under new bounds 0 and 5 becomes 5.
    SetValue(m_value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Describe registers the members themselves, so a value set that way has not been through
    // Clamped. Storing it directly keeps enabling from raising onValueChanged.
    m_value = Clamped(m_value);
    ShowValue();
}

void Slider::ShowValue() {
    const int axis = AxisOf(direction);
    const bool reversed = Reversed(direction);
    const float shown = NormalizedValue();
    if (fillRect) {
        Vector2 min = fillRect->AnchorMin(), max = fillRect->AnchorMax();
        // Only the anchors along the slider's axis change; the other axis keeps its layout. At
        // 0.25, RightToLeft fills from 0.75 to 1 and puts the handle at 0.75.
        min[axis] = reversed ? 1 - shown : 0;
        max[axis] = reversed ? 1 : shown;
        fillRect->SetAnchorMin(min);
        fillRect->SetAnchorMax(max);
    }
    if (handleRect) {
        Vector2 min = handleRect->AnchorMin(), max = handleRect->AnchorMax();
        min[axis] = max[axis] = reversed ? 1 - shown : shown;
        handleRect->SetAnchorMin(min);
        handleRect->SetAnchorMax(max);
    }
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (event.button == PointerButton::Left && IsUsable())
        SetFromPointer(event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (event.button == PointerButton::Left && IsUsable())
        SetFromPointer(event);
}

// Along the fill's parent, which is the track, or else along the slider itself.
void Slider::SetFromPointer(const PointerEvent& event) {
    // The canvas of the press comes first, because the hit follows the pointer and may change or
    // vanish as a drag leaves the slider.
    const Handle<Canvas> canvas = event.pressHit.canvas ? event.pressHit.canvas : event.hit.canvas;
    const RectTransform& track = fillRect && fillRect->Parent()
                                     ? RectTransform::Of(fillRect->Parent()->Owner())
                                     : RectTransform::Of(Owner());
    const std::optional<Vector2> local = canvas ? canvas->ScreenToLocal(track, event.position) : std::nullopt;
    const Rect area = track.GetRect();
    const int axis = AxisOf(direction);
    // A track with no length along the axis would make the division below meaningless, so the
    // value stays as it is.
    if (!local || area.Size()[axis] <= 0)
        return;
    // On a track from -100 to 100, a point at 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    // Shares beyond the ends are clamped by SetNormalizedValue.
    const float share = ((*local)[axis] - area.Min()[axis]) / area.Size()[axis];
    SetNormalizedValue(Reversed(direction) ? 1 - share : share);
}

} // namespace Engine::UI
