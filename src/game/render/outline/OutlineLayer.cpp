/*
 * Keeps a layer's objects free of duplicates, and drops handles that have become empty whenever
 * the list is read.
 */
#include "game/render/outline/OutlineLayer.h"

namespace Game {

void OutlineLayer::Add(const Handle<SceneObject>& object) {
    if (object && std::ranges::count(Objects(), object) == 0)
        m_objects.push_back(object);
}

const std::vector<Handle<SceneObject>>& OutlineLayer::Objects() {
    std::erase(m_objects, nullptr);
    return m_objects;
}

} // namespace Game
