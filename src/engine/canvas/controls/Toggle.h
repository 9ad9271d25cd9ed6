#pragma once

#include "base/Event.h"
#include "engine/canvas/controls/Selectable.h"

namespace Engine::UI {

/// A switch that each click turns over.
class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return m_on; }
    /// Raises onValueChanged if that is a change.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(EventData&) override { TurnOver(); }

    /// The check mark, which is enabled while the toggle is on.
    Handle<Graphic> graphic;
    Event<void(bool)> onValueChanged;

protected:
    void OnLateUpdate() override;
    void OnDestroy() override { onValueChanged.Clear(); }

private:
    void TurnOver();
    void ShowMark();

    bool m_on = false;
};

} // namespace Engine::UI
