#pragma once

#include "engine/scene/SceneObject.h"
#include "game/core/Prelude.h"

#include <unordered_map>

namespace Game {

/// A fresh copy of an object that is about to leave its hierarchy. The copy is dormant, so no callback has
/// run, until it takes the object's place.
class StandIn {
public:
    explicit StandIn(SceneObject& leaving);
    StandIn(const StandIn&) = delete;
    /// Destroys a copy that has not taken the place.
    ~StandIn();

    /// The object becomes a top-level one, at the same world pose. Nothing happens if it has been destroyed.
    void TakePlace();

    /// Points a handle of anything that leaves at its copy. Other handles stay as they are.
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

    Handle<SceneObject> m_leaving;
    Handle<SceneObject> m_dormantCopy;
    std::unordered_map<const Object*, Handle<Object>> m_copies;
};

} // namespace Game
