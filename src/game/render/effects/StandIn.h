#pragma once

#include "engine/scene/SceneObject.h"
#include "game/core/Prelude.h"

#include <unordered_map>

namespace Game {

/// Takes an object out of its hierarchy, at its world pose, and leaves a fresh copy in its place.
class StandIn {
public:
    explicit StandIn(SceneObject& leaving);

    /// Points a handle of anything that has left at its copy. Other handles stay as they are.
    template <class T>
    void Swap(Handle<T>& part) const {
        if (const auto copy = m_copies.find(part.Get()); copy != m_copies.end())
            part = copy->second.template As<T>();
    }

    template <class T>
    void Swap(std::vector<Handle<T>>& parts) const {
        for (Handle<T>& part : parts)
            Swap(part);
    }

private:
    void Pair(SceneObject& original, SceneObject& copy);

    std::unordered_map<const Object*, Handle<Object>> m_copies;
};

} // namespace Game
