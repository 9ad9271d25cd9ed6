/*
 * Fades a canvas group between two alphas, with m_dragging recording which way it last went.
 * OnDrag sets the flag and LetGo clears it, and only a change of the flag starts a fade.
 */
#include "game/ui/controls/ItemAlpha01.h"

#include "engine/scene/types/RegisterType.h"
#include "engine/tween/Tweens.h"

namespace Game {
namespace {
const RegisterType<ItemAlpha01, Behaviour> registered("ItemAlpha01");
}

void ItemAlpha01::Describe(TypeBuilder<ItemAlpha01>& type) {
    type.Field<&ItemAlpha01::normalAlpha>("normalAlpha")
        .Field<&ItemAlpha01::selectedAlpha>("selectedAlpha")
        .Field<&ItemAlpha01::selected2NormalT>("selected2NormalT")
        .Field<&ItemAlpha01::normal2SelectedT>("normal2SelectedT");
}

void ItemAlpha01::OnCreate() {
    m_group = Owner().GetComponent<UI::CanvasGroup>();
    if (m_group)
        m_group->alpha = normalAlpha;
}

void ItemAlpha01::FadeTo(float alpha, float seconds) {
    // The earlier fade must end first, or two tweens would write the same alpha.
    if (m_fade)
        m_fade->Kill();
    if (m_group)
        m_fade = Tweens::Fade(*m_group, alpha, seconds);
}

void ItemAlpha01::OnDrag(UI::PointerEvent&) {
    // Drag events keep coming during a drag; restarting the fade on each would keep it from
    // finishing.
    if (std::exchange(m_dragging, true))
        return;
    FadeTo(selectedAlpha, normal2SelectedT);
}

void ItemAlpha01::OnPointerUp(UI::PointerEvent&) {
    LetGo();
}

// Hidden, it hears no pointer-up. The fade is a tween, which runs on while the object is hidden.
void ItemAlpha01::OnDisable() {
    LetGo();
}

void ItemAlpha01::LetGo() {
    if (std::exchange(m_dragging, false))
        FadeTo(normalAlpha, selected2NormalT);
}

} // namespace Game
