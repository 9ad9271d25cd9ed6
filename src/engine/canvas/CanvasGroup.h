#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine::UI {

/// Fades, or shuts off from input, everything on and below its object.
class CanvasGroup : public Behaviour {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    /// What a chain of groups comes to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    /// Of the enabled groups on the object and its ancestors. Neutral for none.
    static Effect EffectOn(const SceneObject* object);
    Effect Within(Effect outer) const;

    float alpha = 1;
    /// Whether controls respond.
    bool interactable = true;
    /// Whether graphics are hit, or let the pointer through.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace Engine::UI
