/*
 * Turns touches, mouse buttons and axes into events for the objects under the pointer and for the
 * selected object. Process updates the selected object first, then handles the touches, or the
 * mouse when there are none, and leaves navigation for last. Fingers and buttons share one press
 * cycle: BeginPress resets the pointer's event, Press stores the press and drag targets in it, and
 * Release reads and clears them. While input is ignored for want of focus, none of this runs.
 */
#include "game/ui/input/StandaloneInputModuleWithMultitouchSwitch.h"

#include "engine/canvas/events/Send.h"
#include "engine/input/Input.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

using namespace UI;
using Module = StandaloneInputModuleWithMultitouchSwitch;

constexpr double kMultiClickSeconds = 0.3;
constexpr float kMoveDeadZone = 0.6f;

#ifdef __ANDROID__
constexpr bool kNeedsFocus = false;
#else
constexpr bool kNeedsFocus = true;
#endif

const RegisterType<Module, InputModule> registered("StandaloneInputModuleWithMultitouchSwitch");

float MoveAlong(const std::string& axis) {
    const float value = Input::Axis(axis);
    // A press in this very frame counts as full deflection: an axis that has only reached 0.05
    // gives 1, and -0.05 gives -1. A held axis gives its own value.
    return Input::ButtonWentDown(axis) && value != 0 ? std::copysign(1.0f, value) : value;
}

} // namespace

void Module::Describe(TypeBuilder<Module>& type) {
    type.Field<&Module::horizontalAxis>("horizontalAxis")
        .Field<&Module::verticalAxis>("verticalAxis")
        .Field<&Module::submitButton>("submitButton")
        .Field<&Module::cancelButton>("cancelButton")
        .Field<&Module::inputActionsPerSecond>("inputActionsPerSecond")
        .Field<&Module::repeatDelay>("repeatDelay")
        .Field<&Module::forceModuleActive>("forceModuleActive")
        .Field<&Module::m_EnableMultitouch>("m_EnableMultitouch");
}

bool Module::IsMultitouchOn() {
    const Handle<EventSystem> system = EventSystem::Current();
    if (!system)
        return false;
    // Only the event system's own object is searched. No current system, or no such module on it,
    // counts as off.
    const Handle<Module> module = system->Owner().GetComponent<Module>();
    return module && module->m_EnableMultitouch;
}

bool Module::IgnoresInput() const {
    // On Android this is always false; elsewhere it follows the event system's focus.
    return kNeedsFocus && !System().IsFocused();
}

void Module::UpdateModule() {
    if (IgnoresInput()) {
        // Process stops while input is ignored and would not see the finger or button lift, so a
        // running drag is ended here. Clearing m_lastPointer makes this happen once.
        if (const Pointer pointer = m_lastPointer; pointer && pointer->dragTarget && pointer->dragging)
            Release(pointer, pointer->hit.object);
        m_lastPointer = nullptr;
        return;
    }
    // The exchange moves the previous position into m_lastMousePosition, and ShouldActivateModule
    // takes a difference between the two as movement: (10, 10) followed by (12, 10) counts.
    m_lastMousePosition = std::exchange(m_mousePosition, Input::MousePosition());
}

bool Module::IsModuleSupported() const {
    return forceModuleActive || Input::IsMousePresent() || Input::IsTouchSupported();
}

bool Module::ShouldActivateModule() const {
    return InputModule::ShouldActivateModule() &&
           (forceModuleActive || Input::ButtonWentDown(submitButton) || Input::ButtonWentDown(cancelButton) ||
            Input::Axis(horizontalAxis) != 0 || Input::Axis(verticalAxis) != 0 ||
            m_mousePosition != m_lastMousePosition || Input::WentDown(Key::MouseLeft) ||
            !Input::Touches().empty());
}

void Module::ActivateModule() {
    if (IgnoresInput())
        return;
    // Both start equal, so that activation itself does not look like mouse movement.
    m_lastMousePosition = m_mousePosition = Input::MousePosition();
    if (!System().Selected())
        System().SetSelected(System().firstSelected);
}

void Module::Process() {
    if (IgnoresInput())
        return;
    const bool updateUsed = SendUpdate();
    if (!Input::Touches().empty())
        ProcessTouches();
    else if (Input::IsMousePresent())
        ProcessMouse();
    // Order matters: a used update suppresses navigation, and a used move suppresses submit and
    // cancel. The module asks whether it is still active because the handlers called above may
    // have switched it off.
    if (IsActiveAndEnabled() && System().sendNavigationEvents && !updateUsed && !SendMove())
        SendSubmitAndCancel();
}

void Module::ProcessTouches() {
    const std::span<const Touch> touches = Input::Touches();
    // With multitouch off, only the first touch of the list is handled. Taking first(1) needs a
    // list that is not empty, which Process has checked.
    for (const Touch& touch : m_EnableMultitouch ? touches : touches.first(1)) {
        if (touch.type != TouchType::Indirect)
            ProcessTouch(touch);
    }
}

void Module::ProcessTouch(const Touch& touch) {
    const Pointer pointer = TrackTouch(touch);
    if (touch.phase == TouchPhase::Began) {
        BeginPress(*pointer);
        // Hover moves to the touched object before the press goes out, whereas ProcessMouseButton
        // moves it after press and release.
        MoveHover(*pointer, pointer->hit.object);
        Press(pointer);
    }
    // This is not an alternative to the branch above: a touch that is already over in the frame it
    // began is still pressed and then released.
    if (touch.IsOver()) {
        Release(pointer, nullptr);
        // Forgotten only after Release, which still reads the targets stored in the pointer.
        Forget(*pointer);
    } else {
        MoveHover(*pointer, pointer->hit.object);
        ProcessDrag(*pointer);
    }
}

void Module::ProcessMouse() {
    const Pointer left = ProcessMouseButton(PointerButton::Left, Key::MouseLeft);
    ProcessMouseButton(PointerButton::Right, Key::MouseRight);
    ProcessMouseButton(PointerButton::Middle, Key::MouseMiddle);
    // Scrolling is sent for the left pointer alone, so one turn of the wheel is not reported once
    // per button.
    if (left->scrollDelta != Vector2())
        SendUpwards(left->hit.object, &ScrollHandler::OnScroll, *left);
}

Module::Pointer Module::ProcessMouseButton(PointerButton button, Key key) {
    const Pointer pointer = TrackMouse(button);
    // All three buttons are in one place, so the left one hovers for them all.
    const bool hovers = button == PointerButton::Left;
    if (hovers)
        m_focusedObject = pointer->hit.object;
    if (Input::WentDown(key)) {
        BeginPress(*pointer);
        Press(pointer);
    }
    // Tested after the press, so a button that went down and up within one frame gives both, in
    // that order.
    if (Input::WentUp(key))
        Release(pointer, hovers ? pointer->hit.object : nullptr);
    if (hovers)
        MoveHover(*pointer, pointer->hit.object);
    ProcessDrag(*pointer);
    return pointer;
}

void Module::BeginPress(PointerEvent& pointer) {
    pointer.eligibleForClick = true;
    pointer.useDragThreshold = true;
    pointer.dragging = false;
    pointer.delta = {};
    // The place and hit of the press are kept apart from position and hit, which go on following
    // the pointer.
    pointer.pressPosition = pointer.position;
    pointer.pressHit = pointer.hit;
    DeselectIfElsewhere(pointer.hit.object);
}

void Module::Press(const Pointer& pointer) {
    const Handle<SceneObject> under = pointer->hit.object;
    Handle<SceneObject> target = SendUpwards(under, &PointerDownHandler::OnPointerDown, *pointer);
    // Where nothing takes the down event, a click handler becomes the target, so an object that
    // handles only clicks can still be clicked.
    if (!target)
        target = FindHandler<PointerClickHandler>(under);

    const double now = Time::UnscaledNow();
    // The interval runs from the previous press, not from the first: presses on one object at 1.0,
    // 1.2 and 1.6 seconds count 1, 2 and 1.
    const bool again = target == pointer->lastPressTarget && now - pointer->clickTime < kMultiClickSeconds;
    pointer->clickCount = again ? pointer->clickCount + 1 : 1;
    pointer->clickTime = now;
    pointer->pressTarget = pointer->lastPressTarget = target;

    pointer->dragTarget = FindHandler<DragHandler>(under);
    Send(pointer->dragTarget, &PotentialDragHandler::OnPotentialDrag, *pointer);
    m_lastPointer = pointer;
}

void Module::Release(const Pointer& pointer, Handle<SceneObject> hoverAfter) {
    PointerEvent& event = *pointer;
    Send(event.pressTarget, &PointerUpHandler::OnPointerUp, event);
    // A click needs the pointer to be over the pressed target still, so sliding off a button gives
    // it an up but no click. A drop is considered only when no click is sent, and goes to what is
    // under the pointer now rather than to the dragged object.
    if (event.eligibleForClick && event.pressTarget &&
        event.pressTarget == FindHandler<PointerClickHandler>(event.hit.object))
        Send(event.pressTarget, &PointerClickHandler::OnPointerClick, event);
    else if (event.dragTarget && event.dragging)
        SendUpwards(event.hit.object, &DropHandler::OnDrop, event);
    event.eligibleForClick = false;
    event.pressTarget = nullptr;

    // The end of the drag follows the drop, and both go out before the drag state is cleared, so
    // their handlers can still read it from the event.
    if (event.dragging)
        Send(event.dragTarget, &EndDragHandler::OnEndDrag, event);
    event.dragging = false;
    event.dragTarget = nullptr;

    MoveHover(event, hoverAfter);
    m_lastPointer = pointer;
}

bool Module::SendUpdate() {
    EventData event;
    Send(System().Selected(), &UpdateSelectedHandler::OnUpdateSelected, event);
    return event.used;
}

bool Module::SendMove() {
    MoveEvent event;
    event.vector = {MoveAlong(horizontalAxis), MoveAlong(verticalAxis)};
    if (event.vector == Vector2()) {
        m_consecutiveMoves = 0;
        return false;
    }
    const double now = Time::UnscaledNow();
    const bool sameDirection = Vector2::Dot(event.vector, m_lastMove) > 0;
    // With 10 actions per second and a repeatDelay of 0.5, a held direction moves at once, again
    // after half a second, then every tenth. Any turn of less than 90 degrees counts as the same
    // direction; a reversal waits only the short interval.
    const float wait = sameDirection && m_consecutiveMoves == 1 ? repeatDelay : 1 / inputActionsPerSecond;
    if (now <= m_lastMoveTime + wait)
        return false;

    event.direction = MoveEvent::DirectionOf(event.vector, kMoveDeadZone);
    // Too weak a push ends the run, so the next move counts as a first one and is followed by the
    // long delay again.
    if (event.direction == MoveDirection::None) {
        m_consecutiveMoves = 0;
        return false;
    }
    m_consecutiveMoves = sameDirection ? m_consecutiveMoves + 1 : 1;
    m_lastMoveTime = now;
    m_lastMove = event.vector;
    Send(System().Selected(), &MoveHandler::OnMove, event);
    return event.used;
}

void Module::SendSubmitAndCancel() {
    // Both can go out in one frame, submit first. They share this event, so a used mark set by the
    // submit handler is still there for cancel.
    EventData event;
    if (Input::ButtonWentDown(submitButton))
        Send(System().Selected(), &SubmitHandler::OnSubmit, event);
    if (Input::ButtonWentDown(cancelButton))
        Send(System().Selected(), &CancelHandler::OnCancel, event);
}

} // namespace Game
