#pragma once

#include "base/Event.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Selectable.h"

namespace Engine {
struct EnumName;
}

namespace Engine::UI {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
std::vector<EnumName> EnumNames(SliderDirection);

/// A value between two bounds, shown by a fill that grows from one end and a handle at its edge, and set by
/// pressing or dragging along it.
class Slider : public Selectable, public DragHandler, public PotentialDragHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    float Value() const { return m_value; }
    /// Clamped to the bounds, and rounded with wholeNumbers. Raises onValueChanged if that is a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// 0 at minValue, 1 at maxValue.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    float MinValue() const { return m_minValue; }
    float MaxValue() const { return m_maxValue; }
    void SetBounds(float minValue, float maxValue);

    void OnPointerDown(PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;

    /// Stretched from the start of its parent to the value.
    Handle<RectTransform> fillRect;
    /// Set at the value within its parent.
    Handle<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    bool wholeNumbers = false;
    Event<void(float)> onValueChanged;

protected:
    void OnEnable() override;
    void OnDestroy() override { onValueChanged.Clear(); }

private:
    float Clamped(float value) const;
    void ShowValue();
    void SetFromPointer(const PointerEvent& event);

    float m_minValue = 0;
    float m_maxValue = 1;
    float m_value = 0;
};

} // namespace Engine::UI
