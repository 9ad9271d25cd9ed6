#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/events/Handlers.h"

#include <set>

namespace Engine::UI {

/// The base of the controls. It is selected by a press, hands the selection to its neighbours on navigation,
/// and shows its state by tinting a graphic. An override of any of its calls also calls the base's.
class Selectable : public Behaviour,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler,
                   public MoveHandler {
public:
    static void Describe(TypeBuilder<Selectable>& type);

    /// Enabled, interactable, and in no group that is not.
    bool IsUsable() const;
    void Select();

    void OnPointerEnter(PointerEvent& event) override { m_pointersOver.insert(event.pointerId); }
    void OnPointerExit(PointerEvent& event) override { m_pointersOver.erase(event.pointerId); }
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override { m_pointersDown.erase(event.pointerId); }
    void OnSelect(EventData&) override { m_selected = true; }
    void OnDeselect(EventData&) override { m_selected = false; }
    void OnMove(MoveEvent& event) override;

    bool interactable = true;
    /// The object's own graphic unless set.
    Handle<Graphic> targetGraphic;
    Color normalColor = Color::White();
    /// Under a pointer, or selected.
    Color highlightedColor{0.94f, 0.94f, 0.94f};
    Color pressedColor{0.75f, 0.75f, 0.75f};
    Color disabledColor{0.75f, 0.75f, 0.75f, 0.5f};

protected:
    void OnCreate() override;
    void OnEnable() override { ShowState(); }
    void OnDisable() override;
    void OnLateUpdate() override { ShowState(); }

private:
    Vector2 ScreenCentre() const;
    Handle<Selectable> FindNeighbour(Vector2 direction) const;
    void ShowState();

    std::set<int> m_pointersOver;
    std::set<int> m_pointersDown;
    bool m_selected = false;
};

} // namespace Engine::UI
