#include "engine/scene/Scene.h"

namespace Engine {

Scene::Scene(std::string name, Mode mode) : m_name(std::move(name)), m_root(new SceneObject(m_name)) {
    m_root->m_scene = this;
    m_root->m_activeInHierarchy = mode == Mode::Awake;
}

std::vector<Handle<SceneObject>> Scene::RootObjects() const {
    std::vector<Handle<SceneObject>> objects;
    for (const auto& object : m_root->m_children)
        objects.emplace_back(*object);
    return objects;
}

SceneObject& Scene::CreateObject(std::string name) {
    return m_root->AddChild(std::move(name));
}

void Scene::Adopt(SceneObject& object) {
    if (!object.m_dying && object.m_parent != m_root.get())
        object.AnnounceMove(object.Relink(m_root.get()), nullptr);
}

void Scene::Wake() {
    m_root->m_activeInHierarchy = true;
    std::vector<Component*> affected;
    for (const auto& object : m_root->m_children)
        object->PropagateActive(affected);
    for (Component* component : affected)
        component->RefreshLifecycle();
}

// A callback may make new objects here, which go too. One that is dying already is in a call further up.
void Scene::DestroyObjects() {
    const auto isLeft = [](const auto& object) { return !object->m_dying; };
    while (std::ranges::any_of(m_root->m_children, isLeft)) {
        for (const Handle<SceneObject>& object : RootObjects()) {
            if (object && object->m_parent == m_root.get())
                DestroyImmediate(object);
        }
    }
}

void Scene::TearDown() {
    throw StateError("the scene " + m_name + " must be unloaded, not destroyed");
}

} // namespace Engine
