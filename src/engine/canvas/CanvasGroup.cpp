/*
 * Works out how nested groups add up for an object. EffectOn recurses to the root first and then
 * comes back down, and each object's own group narrows what came from above through Within.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/scene/types/RegisterType.h"

namespace Engine::UI {
namespace {
const RegisterType<CanvasGroup, Behaviour> registered("CanvasGroup");
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field<&CanvasGroup::alpha>("alpha")
        .Field<&CanvasGroup::interactable>("interactable")
        .Field<&CanvasGroup::blocksRaycasts>("blocksRaycasts")
        .Field<&CanvasGroup::ignoreParentGroups>("ignoreParentGroups");
}

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject* object) {
    if (!object)
        return {};
    const Effect outer = EffectOn(object->Parent());
    const Handle<CanvasGroup> group = object->GetComponent<CanvasGroup>();
    return group ? group->Within(outer) : outer;
}

CanvasGroup::Effect CanvasGroup::Within(Effect outer) const {
    if (!IsEnabled())
        return outer;
    // Starts afresh from the neutral effect: below a group of alpha 0.5, an alpha of 0.8 gives 0.8
    // here instead of 0.4.
    if (ignoreParentGroups)
        outer = {};
    return {outer.alpha * Math::Clamp01(alpha), outer.interactable && interactable,
            outer.blocksRaycasts && blocksRaycasts};
}

} // namespace Engine::UI
