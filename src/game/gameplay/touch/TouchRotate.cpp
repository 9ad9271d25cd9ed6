/*
 * Turns an object and zooms a lens from two sources of input. Notifications, heard while enabled,
 * start and end a drag and turn the object, while OnUpdate polls for idle turning, pinches and the
 * wheel. The flag _dragging links the two: while set, it keeps the idle timer full, and a pinch
 * clears it so that the same fingers do not also turn the object. Zoom is kept as one factor, from
 * which the lens's target field of view is computed.
 */
#include "game/gameplay/touch/TouchRotate.h"

#include "engine/canvas/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/types/RegisterType.h"
#include "game/core/events/FrameworkNotis.h"
#include "game/core/events/NotiCenter.h"

namespace Game {
namespace {

constexpr float kLeastWheel = 0.01f;
constexpr float kRestDegrees = 0.01f;

const RegisterType<TouchRotate, Behaviour> registered("TouchRotate");

/// The fingers on the screen; the mouse pinches with its wheel.
std::vector<Touch> Fingers() {
    std::vector<Touch> fingers;
    for (const Touch& touch : Input::Touches()) {
        // The mouse can be among the touches, and counting it would let a mouse press and one
        // finger pass for a pinch.
        if (touch.fingerId != Input::kMouseFinger)
            fingers.push_back(touch);
    }
    return fingers;
}

bool IsOverUI(const Touch& touch) {
    const Handle<UI::EventSystem> system = UI::EventSystem::Current();
    // Without an event system, no touch counts as over the interface.
    return system && system->IsPointerOverObject(touch.fingerId);
}

bool AtRest(Quaternion rotation, Quaternion target) {
    // The angle between two rotations is 2 * acos(|dot|). The absolute value is needed because q
    // and -q are the same rotation, and the cap at 1 keeps a rounding error from making acos
    // return NaN.
    const float closeness = std::min(std::abs(Quaternion::Dot(rotation, target)), 1.0f);
    // The first test accepts angles up to about 0.16 degrees, since 2 * acos(0.999999) is about
    // 0.0028 radians.
    return closeness > 0.999999f || 2 * std::acos(closeness) * Math::kRadToDeg < kRestDegrees;
}

} // namespace

void TouchRotate::Describe(TypeBuilder<TouchRotate>& type) {
    type.Field<&TouchRotate::EnableRotate>("EnableRotate")
        .Field<&TouchRotate::ResetSpeed>("ResetSpeed")
        .Field<&TouchRotate::Speed>("Speed")
        .Field<&TouchRotate::EnableAutoRotate>("EnableAutoRotate")
        .Field<&TouchRotate::TouchRotateAxisY>("TouchRotateAxisY")
        .Field<&TouchRotate::AutoRotateSpeed>("AutoRotateSpeed")
        .Field<&TouchRotate::AutoRotateTime>("AutoRotateTime")
        .Field<&TouchRotate::EnableZoom>("EnableZoom")
        .Field<&TouchRotate::initZoomFactor>("initZoomFactor")
        .Field<&TouchRotate::zoomSpeedTouch>("zoomSpeedTouch")
        .Field<&TouchRotate::zoomSpeedMouseWheel>("zoomSpeedMouseWheel")
        .Field<&TouchRotate::LensCtrlLerp>("LensCtrlLerp")
        .Field<&TouchRotate::LensCtrl>("LensCtrl");
}

void TouchRotate::OnEnable() {
    NotiCenter::AddStaticListener(FrameworkNotis::SCREEN_TOUCH_DOWN, {this, &TouchRotate::OnTouchDown});
    NotiCenter::AddStaticListener(FrameworkNotis::SCREEN_TOUCH_UP_IGNORE_UI, {this, &TouchRotate::OnTouchUp});
    NotiCenter::AddStaticListener(FrameworkNotis::SCREEN_TOUCH_MOVE, {this, &TouchRotate::OnTouchMove});
}

void TouchRotate::OnDisable() {
    NotiCenter::RemoveStaticListener(FrameworkNotis::SCREEN_TOUCH_DOWN, {this, &TouchRotate::OnTouchDown});
    NotiCenter::RemoveStaticListener(FrameworkNotis::SCREEN_TOUCH_UP_IGNORE_UI,
                                     {this, &TouchRotate::OnTouchUp});
    NotiCenter::RemoveStaticListener(FrameworkNotis::SCREEN_TOUCH_MOVE, {this, &TouchRotate::OnTouchMove});
}

void TouchRotate::OnTouchDown(const INotification&) {
    _dragging = true;
}

void TouchRotate::OnTouchUp(const INotification&) {
    _dragging = false;
}

void TouchRotate::OnTouchMove(const INotification& noti) {
    if (!EnableRotate)
        return;
    const bool wheeling = std::abs(Input::Axis("Mouse ScrollWheel")) > kLeastWheel;
    // The drag stays ended until the next touch-down notification, so lifting one finger of a
    // pinch does not resume the turning.
    if (EnableZoom && Input::IsTouchSupported() && (Fingers().size() >= 2 || wheeling))
        _dragging = false;
    const auto& [pointer, position, delta] = noti.Values<int, Vector2, Vector2>();
    // The first finger, or the mouse, which the scripts know as pointer -1.
    if (!_dragging || (pointer != 0 && pointer != Input::kMouseFinger))
        return;
    const float along = TouchRotateAxisY ? delta.y : delta.x;
    Transform& transform = GetTransform();
    // Multiplying on the right turns about the object's own up axis; on the left it would be the
    // world's. With Speed 0.8, a drag of 10 pixels turns the object by -8 degrees.
    transform.SetRotation(transform.Rotation() * Quaternion::AngleAxis(-Speed * along, Vector3::Up()));
}

// AutoRotate turns only with EnableRotate on and ReturnToRest runs only with it off, so the two do
// not compete within a frame.
void TouchRotate::OnUpdate() {
    AutoRotate();
    if (EnableZoom)
        Zoom();
    if (!EnableRotate)
        ReturnToRest();
}

void TouchRotate::AutoRotate() {
    if (!EnableAutoRotate || !EnableRotate || _dragging) {
        _AutoRotateLeftTime = AutoRotateTime;
        return;
    }
    _AutoRotateLeftTime -= Time::Delta();
    // The timer is left below 0, so the turning goes on in later frames until the branch above
    // refills it. At 60 frames a second, 0.8 degrees a frame makes 48 degrees a second.
    if (_AutoRotateLeftTime < 0) {
        Transform& transform = GetTransform();
        transform.SetRotation(transform.Rotation() * Quaternion::AngleAxis(-AutoRotateSpeed, Vector3::Up()));
    }
}

void TouchRotate::Zoom() {
    if (!Input::IsTouchSupported())
        return ZoomCamera(Input::Axis("Mouse ScrollWheel"), zoomSpeedMouseWheel);
    const std::vector<Touch> fingers = Fingers();
    if (fingers.size() == 1) {
        // With one finger left the stored positions go stale, so the next pinch must start afresh.
        // The finger is still marked, or its Began phase would be missed before a second one
        // joins.
        _wasZoomingLastFrame = false;
        MarkFinger(fingers[0]);
    } else if (fingers.size() >= 2) {
        Pinch(fingers);
    }
}

void TouchRotate::Pinch(std::span<const Touch> fingers) {
    MarkFinger(fingers[0]);
    MarkFinger(fingers[1]);
    const auto marked = [&](const Touch& touch) {
        // Uses find because operator[] would add an entry for an unknown finger.
        const auto found = _isTouching.find(touch.fingerId);
        return found != _isTouching.end() && found->second;
    };
    // One finger that came down on the user interface is enough to keep the pair from zooming.
    if (!marked(fingers[0]) || !marked(fingers[1])) {
        _wasZoomingLastFrame = false;
        return;
    }
    const Vector2 first = fingers[0].position, second = fingers[1].position;
    // The first frame of a pinch only stores the positions, since there is no earlier distance to
    // compare with.
    if (_wasZoomingLastFrame)
        ZoomCamera(Vector2::Distance(first, second) - Vector2::Distance(_lastZoomPos1, _lastZoomPos2),
                   zoomSpeedTouch);
    _lastZoomPos1 = first;
    _lastZoomPos2 = second;
    _wasZoomingLastFrame = true;
}

// The place where a finger begins decides: one that later slides off the interface still does not
// count, and one that slides onto it goes on counting. Ended clears the mark, because a later
// touch with the same id may begin over the interface.
void TouchRotate::MarkFinger(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && !IsOverUI(touch))
        _isTouching[touch.fingerId] = true;
    else if (touch.phase == TouchPhase::Ended)
        _isTouching[touch.fingerId] = false;
}

void TouchRotate::ZoomCamera(float offset, float speed) {
    // Frames without zoom input leave the lens alone, so a target set elsewhere, as by ResetZoom,
    // is not overwritten.
    if (offset == 0)
        return;
    // Spreading the fingers lowers the factor, towards the near field of view. From 100 to 105
    // pixels apart at speed 0.1, it falls by 0.5.
    _targetZoomFactor = Math::Clamp01(_targetZoomFactor - offset * speed);
    // With nearFov 20, farFov 60 and a factor of 0.25, the target is 30.
    if (LensCtrlLerp && LensCtrl)
        LensCtrl->targetFov = LensCtrl->nearFov + (LensCtrl->farFov - LensCtrl->nearFov) * _targetZoomFactor;
}

void TouchRotate::ResetZoom(bool /*immediately*/) {
    _targetZoomFactor = initZoomFactor;
    if (LensCtrlLerp && LensCtrl)
        LensCtrl->ResetDefault();
}

// Fingers still on the screen count again only after a new Began phase.
void TouchRotate::ResetInput() {
    _isTouching.clear();
    _wasZoomingLastFrame = false;
}

void TouchRotate::ReturnToRest() {
    Transform& transform = GetTransform();
    // Covers a share of the remaining angle, so the approach slows down and rest has to be judged
    // with a tolerance. ResetSpeed 2 and a frame of 0.02 s cover 4 %.
    transform.SetRotation(Quaternion::Slerp(transform.Rotation(), TargetRotate, ResetSpeed * Time::Delta()));
    if (AtRest(transform.Rotation(), TargetRotate) && onRotateReset)
        onRotateReset(this);
}

} // namespace Game
