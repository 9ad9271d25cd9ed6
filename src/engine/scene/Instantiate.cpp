#include "engine/scene/Instantiate.h"

#include "base/ScopeExit.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/TypeInfo.h"

#include <unordered_map>

namespace Engine {
namespace {

class Copier final : public References {
public:
    void CopyStructure(SceneObject& original, SceneObject& copy) {
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        copy.SetActive(original.IsActiveSelf());
        m_copies[&original] = &copy;
        for (const auto& component : original.Components()) {
            const TypeInfo& type = TypeInfo::Of(*component);
            const bool isThere = type.type == typeid(Transform);
            m_copies[component.get()] = isThere ? &copy.GetTransform() : &copy.AddComponent(type.Create());
            m_components.push_back(component.get());
        }
        for (const auto& child : original.Children())
            CopyStructure(*child, *SceneObject::Create(child->Name(), copy.GetTransform()));
    }

    void CopyFields() {
        for (Object* original : m_components)
            TypeInfo::Of(*original).CopyFields(*original, *m_copies.at(original), *this);
    }

    Handle<Object> Resolve(const Value& reference, const Wanted& wanted) override {
        const Handle<Object> target = References::Resolve(reference, wanted);
        const auto copy = m_copies.find(target.Get());
        return copy == m_copies.end() ? target : copy->second;
    }

private:
    std::unordered_map<const Object*, Object*> m_copies;
    std::vector<Object*> m_components;
};

Handle<SceneObject> Release(SceneObject& original, const Handle<Transform>& parent, const auto& pose) {
    SceneObject& copy = Scenes::Workshop().CreateObject(original.Name() + "(Clone)");
    bool released = false;
    const ScopeExit discard([&] {
        if (!released)
            DestroyImmediate(copy);
    });
    CopyTree(original, copy);
    pose(copy.GetTransform());
    if (parent)
        copy.GetTransform().SetParent(parent, false);
    else
        Scenes::Active()->Adopt(copy);
    released = true;
    return copy;
}

} // namespace

void CopyTree(SceneObject& original, SceneObject& copy) {
    Copier copier;
    copier.CopyStructure(original, copy);
    copier.CopyFields();
}

Handle<SceneObject> Instantiate(SceneObject& original, const Handle<Transform>& parent) {
    return Release(original, parent, [](Transform&) {});
}

Handle<SceneObject> Instantiate(SceneObject& original, Vector3 position, Quaternion rotation,
                                const Handle<Transform>& parent) {
    return Release(original, parent, [&](Transform& transform) {
        transform.SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
        transform.SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
    });
}

} // namespace Engine
