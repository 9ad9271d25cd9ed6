/*
 * Shrinks a target with a tween and then deactivates the panel. Whether the tween completes or the
 * panel is disabled midway, Restore does the tidying; it empties m_closing and m_shrunk as it uses
 * them, so the second call that SetActive brings about through OnDisable finds nothing to do.
 */
#include "game/ui/panels/DrovelHelper.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/types/RegisterType.h"
#include "engine/tween/Tweens.h"

namespace Game {
namespace {
const RegisterType<DrovelHelper, Behaviour> registered("DrovelHelper");
} // namespace

void DrovelHelper::Describe(TypeBuilder<DrovelHelper>& type) {
    type.Field<&DrovelHelper::tweenerTarget>("tweenerTarget")
        .Field<&DrovelHelper::durationClose>("durationClose");
}

void DrovelHelper::PopPanel() {
    if (m_closing && m_closing->IsActive())
        return;
    if (!Owner().IsActiveInHierarchy())
        return;
    m_shrunk = tweenerTarget ? tweenerTarget : Handle<Transform>(GetTransform());
    m_scale = m_shrunk->LocalScale();
    const auto close = [self = Handle<DrovelHelper>(this)] {
        if (!self)
            return;
        self->Restore();
        self->Owner().SetActive(false);
    };
    // Written as a negation so that a NaN duration also closes at once.
    if (!(durationClose > 0))
        return close();
    m_closing = Engine::Tweens::Scale(*m_shrunk, Vector3(), durationClose);
    m_closing->OnComplete(close);
}

void DrovelHelper::OnDisable() {
    Restore();
}

void DrovelHelper::Restore() {
    if (const auto closing = std::exchange(m_closing, nullptr))
        closing->Kill();
    if (const auto shrunk = std::exchange(m_shrunk, nullptr))
        shrunk->SetLocalScale(m_scale);
}

} // namespace Game
