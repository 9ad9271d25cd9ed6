/*
 * Turns pointer, selection and navigation events into a control's selection and tint. The handlers
 * record which pointers are over or down and whether the control is selected; ShowState reads that
 * record on enabling and in each late update to pick the colour. Presses and moves both end in
 * Select, which goes through the current event system, and the system reports back through the
 * select and deselect handlers.
 */
#include "engine/canvas/controls/Selectable.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine::UI {
namespace {
const RegisterType<Selectable, Behaviour> registered("Selectable");
}

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Field<&Selectable::interactable>("interactable")
        .Field<&Selectable::targetGraphic>("targetGraphic")
        .Field<&Selectable::normalColor>("normalColor")
        .Field<&Selectable::highlightedColor>("highlightedColor")
        .Field<&Selectable::pressedColor>("pressedColor")
        .Field<&Selectable::disabledColor>("disabledColor");
}

bool Selectable::IsUsable() const {
    return IsActiveAndEnabled() && interactable && CanvasGroup::EffectOn(&Owner()).interactable;
}

void Selectable::Select() {
    if (const Handle<EventSystem> system = EventSystem::Current())
        system->SetSelected(Owner());
}

void Selectable::OnCreate() {
    RectTransform::Of(Owner());
    if (!targetGraphic)
        targetGraphic = Owner().GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // An id left behind here would tint the control as hovered or pressed when it is enabled
    // again, until that pointer's exit or release came in.
    m_pointersOver.clear();
    m_pointersDown.clear();
    if (targetGraphic)
        targetGraphic->tint = Color::White();
    // A hidden control gives up the selection, or the next press on it would not select it.
    const Handle<EventSystem> system = EventSystem::Current();
    // The flag is cleared even without a system. The system is asked to let go only while it still
    // holds this object, so a selection that has already moved on stays where it is.
    if (std::exchange(m_selected, false) && system && system->Selected().Get() == &Owner())
        system->SetSelected(nullptr);
}

void Selectable::OnPointerDown(PointerEvent& event) {
    if (event.button != PointerButton::Left || !IsUsable())
        return;
    m_pointersDown.insert(event.pointerId);
    Select();
}

void Selectable::OnMove(MoveEvent& event) {
    // In the order of MoveDirection, whose number is the index: Up is 1 and gives {0, 1}. None
    // gives the zero vector, for which every score is 0 and no neighbour is found.
    constexpr Vector2 kDirections[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {}};
    if (const Handle<Selectable> next = FindNeighbour(At(kDirections, static_cast<int>(event.direction))))
        next->Select();
}

Vector2 Selectable::ScreenCentre() const {
    const RectTransform& rect = RectTransform::Of(Owner());
    const Vector3 centre = rect.TransformPoint(Vector3(rect.GetRect().Center()));
    const Handle<Canvas> canvas = Owner().GetComponentInParent<Canvas>();
    return canvas ? canvas->WorldToScreen(centre) : centre.XY();
}

// The score is the cosine over the distance, which favours what is near and straight ahead.
Handle<Selectable> Selectable::FindNeighbour(Vector2 direction) const {
    const Vector2 from = ScreenCentre();
    Handle<Selectable> best;
    float bestScore = 0;
    for (const Handle<Selectable>& other : SceneObject::FindAllOfType<Selectable>()) {
        const Vector2 way = other->ScreenCentre() - from;
        // An equal centre would divide zero by zero below; the test also leaves out this control
        // itself.
        if (!other->IsUsable() || way == Vector2())
            continue;
        // Starting from 0 rules out what lies behind or exactly sideways. Going right, a control
        // at (100, 0) scores 100 / 10000 = 0.01 and beats one at (60, 60) with 60 / 7200, about
        // 0.008.
        if (const float score = Vector2::Dot(way, direction) / way.SqrMagnitude(); score > bestScore) {
            best = other;
            bestScore = score;
        }
    }
    return best;
}

void Selectable::ShowState() {
    if (!targetGraphic)
        return;
    if (!IsUsable())
        targetGraphic->tint = disabledColor;
    else if (!m_pointersDown.empty())
        targetGraphic->tint = pressedColor;
    else
        targetGraphic->tint = m_selected || !m_pointersOver.empty() ? highlightedColor : normalColor;
}

} // namespace Engine::UI
