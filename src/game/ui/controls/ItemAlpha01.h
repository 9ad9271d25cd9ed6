#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/events/Handlers.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/core/Prelude.h"

namespace Game {

/// Brightens its canvas group while its element is dragged, and dims it again when let go or hidden.
class ItemAlpha01 : public Behaviour, public UI::DragHandler, public UI::PointerUpHandler {
public:
    static void Describe(TypeBuilder<ItemAlpha01>& type);

    void OnDrag(UI::PointerEvent& event) override;
    void OnPointerUp(UI::PointerEvent& event) override;

    float normalAlpha = 0.3f;
    float selectedAlpha = 1;
    float selected2NormalT = 0.2f;
    float normal2SelectedT = 0.3f;

private:
    void OnCreate() override;
    void OnDisable() override;

    void FadeTo(float alpha, float seconds);
    void LetGo();

    Handle<UI::CanvasGroup> m_group;
    bool m_dragging = false;
    Tween::Pointer m_fade;
};

} // namespace Game
