/*
 * Keeps one shared record per pointer id in m_pointers and turns its changes into events. A Track
 * call refreshes the record, MoveHover and ProcessDrag then send what follows from it, and Cancel
 * closes whatever it still has open. Handlers run in the middle of these steps and may call back
 * into the module, so state is changed before an event goes out.
 */
#include "engine/canvas/events/InputModule.h"

#include "engine/canvas/events/Send.h"
#include "engine/input/Input.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine::UI {
namespace {

const RegisterType<InputModule, Behaviour> registered("InputModule");

UIHit FrontHit(Vector2 position) {
    const std::vector<UIHit> hits = EventSystem::RaycastAll(position);
    return hits.empty() ? UIHit() : hits.front();
}

// A touch that begins in this frame doesn't count, even under a known id: the record then belongs
// to an earlier finger whose end was missed.
bool ContinuesThisFrame(int fingerId) {
    return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        return touch.fingerId == fingerId && touch.phase != TouchPhase::Began;
    });
}

} // namespace

void InputModule::OnCreate() {
    m_system = Owner().GetOrAddComponent<EventSystem>();
}

void InputModule::DeactivateModule() {
    // The map is emptied first, so a handler that calls back finds no pointers and can't disturb
    // the loop.
    for (const auto& [id, pointer] : std::exchange(m_pointers, {}))
        Cancel(*pointer);
    if (m_system)
        m_system->SetSelected(nullptr);
}

bool InputModule::IsPointerOverObject(int pointerId) const {
    const auto found = m_pointers.find(pointerId);
    return found != m_pointers.end() && found->second->entered;
}

void InputModule::CancelLostTouches() {
    // Collected first, because Forget erases from the map being walked. The shared pointers keep
    // the records alive until Cancel is done.
    std::vector<Pointer> lost;
    for (const auto& [id, pointer] : m_pointers) {
        if (id >= 0 && !ContinuesThisFrame(id))
            lost.push_back(pointer);
    }
    for (const Pointer& pointer : lost) {
        Forget(*pointer);
        Cancel(*pointer);
    }
}

InputModule::Pointer InputModule::TrackTouch(const Touch& touch) {
    const Pointer pointer = Track(touch.fingerId, touch.position);
    // A second tap may arrive under another finger id, so the click history comes from the last
    // lifted finger, not from an older record of this id.
    if (touch.phase == TouchPhase::Began) {
        pointer->lastPressTarget = m_lifted.lastPressTarget;
        pointer->clickCount = m_lifted.clickCount;
        pointer->clickTime = m_lifted.clickTime;
    }
    pointer->hit = touch.phase == TouchPhase::Cancelled ? UIHit() : FrontHit(touch.position);
    return pointer;
}

InputModule::Pointer InputModule::TrackMouse(PointerButton button) {
    const Pointer pointer = Track(PointerEvent::IdOf(button), Input::MousePosition());
    // Left must already be tracked in this frame, or its hit would be the previous frame's. With
    // no record for it, the button casts its own ray.
    const auto left = m_pointers.find(PointerEvent::IdOf(PointerButton::Left));
    const bool sharesHit = button != PointerButton::Left && left != m_pointers.end();
    pointer->button = button;
    pointer->scrollDelta = Input::MouseScroll();
    pointer->hit = sharesHit ? left->second->hit : FrontHit(pointer->position);
    return pointer;
}

InputModule::Pointer InputModule::Track(int pointerId, Vector2 position) {
    Pointer& pointer = m_pointers[pointerId];
    if (!pointer) {
        pointer = std::make_shared<PointerEvent>();
        pointer->pointerId = pointerId;
        // Starting at the present position makes the first delta zero, not a jump from the origin.
        pointer->position = position;
    }
    pointer->used = false;
    pointer->delta = position - std::exchange(pointer->position, position);
    return pointer;
}

void InputModule::Forget(const PointerEvent& pointer) {
    // Copied before the erase, which may destroy the record that `pointer` refers to. The id is
    // therefore read from the copy.
    m_lifted = pointer;
    m_pointers.erase(m_lifted.pointerId);
}

// Compares the old and new chains of ancestors. Going from a button to its sibling sends exit to
// the one and enter to the other, while their common parent hears nothing. A null target leaves
// everything.
void InputModule::MoveHover(PointerEvent& pointer, Handle<SceneObject> target) {
    std::vector<Handle<SceneObject>> now;
    for (SceneObject* object = target.Get(); object; object = object->Parent())
        now.push_back(object);
    const std::vector<Handle<SceneObject>> before = std::exchange(pointer.hovered, now);
    pointer.entered = target;

    for (const Handle<SceneObject>& object : before) {
        if (!std::ranges::count(now, object))
            Send(object, &PointerExitHandler::OnPointerExit, pointer);
    }
    for (const Handle<SceneObject>& object : now) {
        if (!std::ranges::count(before, object))
            Send(object, &PointerEnterHandler::OnPointerEnter, pointer);
    }
}

void InputModule::ProcessDrag(PointerEvent& pointer) const {
    if (!pointer.dragTarget || pointer.delta == Vector2())
        return;
    if (!pointer.dragging) {
        // Measured from the press, not from frame to frame, so slow movement adds up: with a
        // threshold of 10, steps of 4 in one direction begin the drag at the third, at 12.
        if (pointer.useDragThreshold &&
            Vector2::Distance(pointer.pressPosition, pointer.position) < System().dragThreshold)
            return;
        pointer.dragging = true;
        Send(pointer.dragTarget, &BeginDragHandler::OnBeginDrag, pointer);
    }
    // Dragging a list by a button inside it releases the button and drops its click. On later
    // frames pressTarget is already empty, and Send ignores an empty target.
    if (pointer.pressTarget != pointer.dragTarget) {
        pointer.eligibleForClick = false;
        Send(std::exchange(pointer.pressTarget, nullptr), &PointerUpHandler::OnPointerUp, pointer);
    }
    Send(pointer.dragTarget, &DragHandler::OnDrag, pointer);
}

void InputModule::DeselectIfElsewhere(const Handle<SceneObject>& pressed) const {
    // Searches upwards, so pressing a label inside the selected button keeps the selection.
    if (FindHandler<SelectHandler>(pressed) != System().Selected())
        System().SetSelected(nullptr);
}

void InputModule::Cancel(PointerEvent& pointer) {
    pointer.eligibleForClick = false;
    Send(std::exchange(pointer.pressTarget, nullptr), &PointerUpHandler::OnPointerUp, pointer);
    // Cleared even when the drag never passed the threshold; only a drag that began is told of its
    // end.
    const Handle<SceneObject> dragTarget = std::exchange(pointer.dragTarget, nullptr);
    if (std::exchange(pointer.dragging, false))
        Send(dragTarget, &EndDragHandler::OnEndDrag, pointer);
    MoveHover(pointer, nullptr);
}

} // namespace Engine::UI
