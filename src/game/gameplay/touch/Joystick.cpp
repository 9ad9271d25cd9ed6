/*
 * Turns pointer events on the stick into a knob offset and two axis values. A press claims the
 * stick and is at once handled as a drag too; a release or disabling gives the stick up and
 * recentres the knob. While the stick is not held, updates draw the axes towards 0. The axes are
 * static, so resetting or updating one joystick also changes what readers of another see.
 */
#include "game/gameplay/touch/Joystick.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/types/RegisterType.h"
#include "game/ui/input/StandaloneInputModuleWithMultitouchSwitch.h"

#include <cmath>

namespace Game {
namespace {

const RegisterType<Joystick, Behaviour> registered("Joystick");

bool IsFinite(Vector2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// A stick without travel along an axis, as one that steers only sideways, leaves that axis at 0.
float Axis(float travel, float most) {
    // A travel of 50 with a limit of 200 gives 0.25. The test also avoids 0 / 0, which would make
    // the axis NaN.
    return most > 0 ? travel / most : 0;
}

} // namespace

void Joystick::Describe(TypeBuilder<Joystick>& type) {
    type.Field<&Joystick::joyType>("joyType")
        .Field<&Joystick::baseRect>("baseRect")
        .Field<&Joystick::jsContainer>("jsContainer")
        .Field<&Joystick::joystick>("joystick")
        .Field<&Joystick::ResetSpeed>("ResetSpeed")
        .Field<&Joystick::DragScale>("DragScale")
        .Field<&Joystick::RectH>("RectH")
        .Field<&Joystick::RectV>("RectV")
        .Field<&Joystick::FixedContainerPos>("FixedContainerPos");
}

void Joystick::OnStart() {
    baseRect = UI::RectTransform::On(Owner());
    HorizontalValue = VerticalValue = 0;
}

// Enabling and disabling also call this with the current type, as a plain reset. A floating base
// goes to the origin and stays hidden until a press.
void Joystick::SetJoystickType(e_JoystickType type) {
    if (type == e_JoystickType::Floating) {
        Base().SetAnchoredPosition({});
        ShowBase(false);
    } else {
        Base().SetAnchoredPosition(FixedContainerPos);
        ShowBase(true);
    }
    Knob().SetAnchoredPosition({});
    HorizontalValue = VerticalValue = 0;
    joyType = type;
}

std::optional<Vector2> Joystick::ToLocal(const UI::RectTransform& rect, Vector2 screenPoint) const {
    const auto canvas = rect.Owner().GetComponentInParent<UI::Canvas>();
    if (!canvas || !IsFinite(screenPoint))
        return std::nullopt;
    const std::optional<Vector2> local = canvas->ScreenToLocal(rect, screenPoint);
    // The result is tested as well as the input, so the conversion cannot pass a NaN or an
    // infinity on to the knob and the axes.
    return local && IsFinite(*local) ? local : std::nullopt;
}

void Joystick::OnDisable() {
    SetJoystickType(joyType);
    // Without this, a stick disabled in mid-drag would come back still held, and OnUpdate would
    // not ease the axes.
    isDrag = false;
    m_pointerId.reset();
}

bool Joystick::IsFromAnotherFinger(const UI::PointerEvent& event, bool pressing) const {
    // With one finger handed out, every event is the holding finger's, as it always was.
    if (!StandaloneInputModuleWithMultitouchSwitch::IsMultitouchOn())
        return false;
    if (!isDrag)
        return !pressing;
    return m_pointerId != event.pointerId;
}

void Joystick::OnPointerDown(UI::PointerEvent& event) {
    if (IsFromAnotherFinger(event, true))
        return;
    isDrag = true;
    m_pointerId = event.pointerId;
    if (joyType == e_JoystickType::Floating) {
        // The base must move before OnDrag runs, because OnDrag measures the finger from the base.
        // If the point cannot be converted, the base appears where it last was.
        if (const auto local = baseRect ? ToLocal(*baseRect, event.position) : std::nullopt)
            Base().SetAnchoredPosition(*local);
        ShowBase(true);
    }
    OnDrag(event);
}

void Joystick::OnDrag(UI::PointerEvent& event) {
    if (IsFromAnotherFinger(event, false))
        return;
    const UI::RectTransform& base = Base();
    const std::optional<Vector2> local = ToLocal(base, event.position);
    const Vector2 size = base.GetRect().Size();
    // A base without width or height would divide by zero below; the knob and the axes keep their
    // last values instead.
    if (!local || size.x <= 0 || size.y <= 0)
        return;
    // On a base of 200 by 200, a finger at (300, 0) gives (1.5, 0), which is shortened to (1, 0).
    Vector3 direction(local->x / size.x, local->y / size.y, 0);
    if (direction.Magnitude() > 1)
        direction = direction.Normalized();
    InputDirection = direction;
    // Converts back to UI units and limits each axis on its own. On that base, with DragScale 1
    // and limits of 200 and 50, a finger at (100, 100) puts the knob at (100, 50) and the axes at
    // 0.5 and 1. std::clamp requires that RectH and RectV are not negative.
    const float x = std::clamp(direction.x * size.x / DragScale, -RectH, RectH);
    const float y = std::clamp(direction.y * size.y / DragScale, -RectV, RectV);
    Knob().SetAnchoredPosition({x, y});
    HorizontalValue = Axis(x, RectH);
    VerticalValue = Axis(y, RectV);
}

void Joystick::OnPointerUp(UI::PointerEvent& event) {
    if (IsFromAnotherFinger(event, false))
        return;
    m_pointerId.reset();
    ShowBase(true);
    InputDirection = {};
    Knob().SetAnchoredPosition({});
    HorizontalValue = VerticalValue = 0;
    isDrag = false;
    if (joyType == e_JoystickType::Floating)
        ShowBase(false);
}

void Joystick::OnUpdate() {
    if (isDrag)
        return;
    // Clamped so that a long frame lands on 0 instead of overshooting. With ResetSpeed 10, a frame
    // of 0.016 s takes away 16 % of the value, and one of 0.1 s or more takes all of it.
    const float share = Math::Clamp01(ResetSpeed * Time::Delta());
    HorizontalValue += (0 - HorizontalValue) * share;
    VerticalValue += (0 - VerticalValue) * share;
}

void Joystick::OnDestroy() {
    HorizontalValue = VerticalValue = 0;
    // Knob dereferences the handle without a test of its own.
    if (joystick)
        Knob().SetAnchoredPosition({});
}

} // namespace Game
