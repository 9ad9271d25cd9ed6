#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/Handlers.h"
#include "engine/canvas/images/Image.h"
#include "game/core/Prelude.h"

namespace Game {

enum class e_JoystickType { Fixed, Floating };

/// An on-screen stick: a knob dragged within its base, whose travel becomes two axes shared by every
/// joystick. A fixed base stays where it is set; a floating one appears where the press lands. With
/// multitouch on, the stick follows the finger that began its drag until that finger lifts, and other fingers
/// neither move nor release it. UI units; main thread.
class Joystick final : public Behaviour,
                       public UI::PointerDownHandler,
                       public UI::DragHandler,
                       public UI::PointerUpHandler {
public:
    static void Describe(TypeBuilder<Joystick>& type);

    /// Puts the base and the knob back, and the axes to 0.
    void SetJoystickType(e_JoystickType type);
    void OnPointerDown(UI::PointerEvent& event) override;
    void OnDrag(UI::PointerEvent& event) override;
    void OnPointerUp(UI::PointerEvent& event) override;

    /// From -1 to 1; the last joystick to write them wins.
    static inline float HorizontalValue = 0;
    static inline float VerticalValue = 0;

    e_JoystickType joyType = e_JoystickType::Fixed;
    /// Where a floating base may be placed; the joystick's own rectangle unless set.
    Handle<UI::RectTransform> baseRect;
    /// Required: the base and the knob.
    Handle<UI::Image> jsContainer;
    Handle<UI::Image> joystick;
    /// In lengths of the base, at most 1 long, with z 0.
    Vector3 InputDirection;
    /// Share of the way back to 0 per second, once released.
    float ResetSpeed = 10;
    /// Divides the base's size into the knob's travel.
    float DragScale = 1;
    /// A finger is down on the stick.
    bool isDrag = false;
    /// The knob's largest travel either way.
    float RectH = 200;
    float RectV = 50;
    /// The anchored position of a fixed base.
    Vector2 FixedContainerPos{220, 120};

private:
    void OnStart() override;
    void OnEnable() override { SetJoystickType(joyType); }
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    UI::RectTransform& Base() const { return UI::RectTransform::Of(jsContainer->Owner()); }
    UI::RectTransform& Knob() const { return UI::RectTransform::Of(joystick->Owner()); }
    /// Nothing for a point that is not finite, which leaves the stick as it is.
    std::optional<Vector2> ToLocal(const UI::RectTransform& rect, Vector2 screenPoint) const;
    void ShowBase(bool shown) const { jsContainer->SetEnabled(shown); }
    /// Whether the event comes from a finger other than the one that holds the stick, or, for a drag or a
    /// release, while none holds it.
    bool IsFromAnotherFinger(const UI::PointerEvent& event, bool pressing) const;

    /// The finger that holds the stick.
    std::optional<int> m_pointerId;
};

} // namespace Game
