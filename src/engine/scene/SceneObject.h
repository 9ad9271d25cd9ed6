#pragma once

#include "engine/scene/Transform.h"

#include <vector>

namespace Engine {

class Scene;

/// What a search for a T gives: a handle for an engine class, and a pointer, good for the present call, for
/// an interface.
template <class T>
using Found = std::conditional_t<std::is_base_of_v<Object, T>, Handle<T>, T*>;

/// A node of a scene: a name, a transform, components and ordered children.
class SceneObject final : public Object {
public:
    /// A new, active object: the last child of the parent, or without one a top-level object of the active
    /// scene.
    static Handle<SceneObject> Create(std::string name, const Handle<Transform>& parent = {});

    /// Scene-wide searches see active objects only, in hierarchy order, and no hidden ones. A name may be a
    /// path such as "Arm/Hand", which starts at any object, or at a top-level one after a leading slash.
    static Handle<SceneObject> Find(std::string_view name);
    static Handle<SceneObject> FindWithTag(std::string_view tag);
    /// Every active object with the tag, in hierarchy order.
    static std::vector<Handle<SceneObject>> FindAllWithTag(std::string_view tag);
    template <class T>
    static std::vector<Found<T>> FindAllOfType();
    template <class T>
    static Found<T> FindOfType();

    /// From any thread: calls SendMessage on the object of that name in a coming frame, in the order of
    /// posting. A message that nobody receives has no effect.
    static void PostMessage(std::string objectName, std::string method, Value argument);

    const std::string& Name() const override { return m_name; }
    void SetName(std::string name) override { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    int Layer() const { return m_layer; }
    /// Throws RangeError outside 0 to 31.
    void SetLayer(int layer);

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    /// A hidden object, such as a mirror's own camera, is left out of scene-wide searches with all below it.
    bool IsHidden() const { return m_hidden; }
    void SetHidden(bool hidden) { m_hidden = hidden; }

    Transform& GetTransform() const { return static_cast<Transform&>(*m_components.front()); }
    Handle<Scene> GetScene() const;

    /// For walks that run no callbacks: any change of the hierarchy or the components upsets these lists.
    SceneObject* Parent() const { return m_parent && m_parent->m_parent ? m_parent : nullptr; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return m_children; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    /// Calls `visit(SceneObject&)` for this object and its descendants, parents first, under the same
    /// condition.
    template <class Visit>
    void Walk(bool includeInactive, Visit&& visit) {
        visit(*this);
        for (const auto& child : m_children) {
            if (includeInactive || child->m_activeSelf)
                child->Walk(includeInactive, visit);
        }
    }

    /// A class derived from Transform takes the plain transform's place, pose and handles.
    template <std::derived_from<Component> T>
    Handle<T> AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    /// T is a component class or an interface, and derived classes match too.
    template <class T>
    Found<T> GetComponent() const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    template <class T>
    Handle<T> GetOrAddComponent() {
        const Handle<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    template <class T>
    std::vector<Found<T>> GetComponents() const {
        std::vector<Found<T>> found;
        Collect<T>(found);
        return found;
    }

    /// The searches below and above begin with this object itself, active or not.
    template <class T>
    std::vector<Found<T>> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<Found<T>> found;
        Walk(includeInactive, [&](const SceneObject& object) { object.Collect<T>(found); });
        return found;
    }

    template <class T>
    Found<T> GetComponentInChildren(bool includeInactive = false) {
        const auto found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    template <class T>
    Found<T> GetComponentInParent() const {
        const Found<T> own = GetComponent<T>();
        return own || !Parent() ? own : Parent()->GetComponentInParent<T>();
    }

    /// Calls the message of that name on every component that declares it. False when none does.
    bool SendMessage(std::string_view method, const Value& argument = {});

private:
    friend class Component;
    friend class Scene;
    friend class Transform;

    explicit SceneObject(std::string name);

    /// The unnamed objects that hold each loaded scene's top-level ones.
    static std::vector<SceneObject*> SceneRoots();

    template <class Visit>
    void WalkShown(Visit&& visit) {
        visit(*this);
        for (const auto& child : m_children) {
            if (child->m_activeSelf && !child->m_hidden)
                child->WalkShown(visit);
        }
    }

    template <class T>
    void Collect(std::vector<Found<T>>& found) const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
    }

    std::vector<Component*> ComponentsBelow();
    /// Without includeInactive, hidden children are passed over too.
    SceneObject* FindBelow(std::string_view path, bool includeInactive) const;
    SceneObject& SceneRoot();
    Component& ReplaceTransform(std::unique_ptr<Component> replacement);
    void Remove(Component& component);

    void CheckCanAdopt(const SceneObject* child) const;
    SceneObject& AddChild(std::string name);
    std::unique_ptr<SceneObject> Unlink();
    /// Moves under a new parent without any callback, and returns the old one for AnnounceMove.
    SceneObject& Relink(SceneObject* parent);
    void AnnounceMove(SceneObject& oldParent, const Vector3* worldPosition);
    void AnnounceChildrenChanged();
    int SiblingIndex() const;
    void MoveAmongSiblings(int index);

    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    void TearDown() override;

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_hidden = false;
    bool m_dying = false;
    SceneObject* m_parent = nullptr;
    /// Set on a scene's root only.
    Scene* m_scene = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<SceneObject>> m_children;
};

template <class T>
std::vector<Found<T>> SceneObject::FindAllOfType() {
    std::vector<Found<T>> found;
    for (SceneObject* root : SceneRoots()) {
        root->WalkShown([&](const SceneObject& object) {
            if (&object != root)
                object.Collect<T>(found);
        });
    }
    return found;
}

template <class T>
Found<T> SceneObject::FindOfType() {
    const auto found = FindAllOfType<T>();
    return found.empty() ? nullptr : found.front();
}

} // namespace Engine
