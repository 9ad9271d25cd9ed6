#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine::UI {

/// The object's components of a class or interface that are switched on. The pointers are good for the
/// present call, whatever callbacks run in it.
template <class T>
std::vector<T*> EnabledOn(const SceneObject& object) {
    std::vector<T*> found;
    for (const auto& component : object.Components()) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
            if (behaviour && behaviour->IsActiveAndEnabled())
                found.push_back(match);
        }
    }
    return found;
}

} // namespace Engine::UI
