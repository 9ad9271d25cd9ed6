#include "engine/scene/SceneObject.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/routines/MainThread.h"
#include "engine/scene/types/TypeInfo.h"

namespace Engine {
namespace {

// Walks of the hierarchy recurse, so its depth must not be a script's to choose.
constexpr int kDeepestHierarchy = 512;

int HeightOf(const SceneObject& object) {
    int below = 0;
    for (const auto& child : object.Children())
        below = std::max(below, HeightOf(*child));
    return below + 1;
}

template <class Match>
SceneObject* FirstActiveBelow(const SceneObject& parent, const Match& match) {
    for (const auto& child : parent.Children()) {
        if (!child->IsActiveSelf() || child->IsHidden())
            continue;
        if (SceneObject* found = match(*child))
            return found;
        if (SceneObject* found = FirstActiveBelow(*child, match))
            return found;
    }
    return nullptr;
}

template <class T>
auto PlaceOf(std::vector<std::unique_ptr<T>>& list, const T& element) {
    return std::ranges::find(list, &element, &std::unique_ptr<T>::get);
}

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& element) {
    const auto place = PlaceOf(list, element);
    std::unique_ptr<T> taken = std::move(*place);
    list.erase(place);
    return taken;
}

} // namespace

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {
    m_components.push_back(std::make_unique<Transform>());
    m_components.front()->m_owner = this;
}

Handle<SceneObject> SceneObject::Create(std::string name, const Handle<Transform>& parent) {
    return parent ? parent->Owner().AddChild(std::move(name))
                  : Scenes::Active()->CreateObject(std::move(name));
}

std::vector<SceneObject*> SceneObject::SceneRoots() {
    std::vector<SceneObject*> roots;
    for (const Handle<Scene>& scene : Scenes::All())
        roots.push_back(scene->m_root.get());
    roots.push_back(Scenes::Kept().m_root.get());
    return roots;
}

Handle<SceneObject> SceneObject::Find(std::string_view name) {
    const bool fromTop = name.starts_with('/');
    const std::size_t slash = name.find('/');
    const auto match = [&](SceneObject& object) -> SceneObject* {
        if (object.m_name != name.substr(0, slash))
            return nullptr;
        return slash == name.npos ? &object : object.FindBelow(name.substr(slash + 1), false);
    };
    for (const SceneObject* root : SceneRoots()) {
        if (SceneObject* found =
                fromTop ? root->FindBelow(name.substr(1), false) : FirstActiveBelow(*root, match))
            return found;
    }
    return nullptr;
}

Handle<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    const auto match = [&](SceneObject& object) { return object.m_tag == tag ? &object : nullptr; };
    for (const SceneObject* root : SceneRoots()) {
        if (SceneObject* found = FirstActiveBelow(*root, match))
            return found;
    }
    return nullptr;
}

std::vector<Handle<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag) {
    std::vector<Handle<SceneObject>> found;
    const auto match = [&](SceneObject& object) -> SceneObject* {
        if (object.m_tag == tag)
            found.emplace_back(&object);
        return nullptr;
    };
    for (const SceneObject* root : SceneRoots())
        FirstActiveBelow(*root, match);
    return found;
}

SceneObject* SceneObject::FindBelow(std::string_view path, bool includeInactive) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : m_children) {
        if (child->m_name != path.substr(0, slash) ||
            !(includeInactive || (child->m_activeSelf && !child->m_hidden)))
            continue;
        if (slash == path.npos)
            return child.get();
        if (SceneObject* found = child->FindBelow(path.substr(slash + 1), includeInactive))
            return found;
    }
    return nullptr;
}

void SceneObject::PostMessage(std::string objectName, std::string method, Value argument) {
    MainThread::Post(
        [objectName = std::move(objectName), method = std::move(method), argument = std::move(argument)] {
            if (const Handle<SceneObject> receiver = Find(objectName))
                receiver->SendMessage(method, argument);
        });
}

bool SceneObject::SendMessage(std::string_view method, const Value& argument) {
    bool received = false;
    for (const Handle<Component>& component : GetComponents<Component>()) {
        const TypeInfo* type = component ? TypeInfo::Find(typeid(*component)) : nullptr;
        if (const MessageInfo* message = type ? type->FindMessage(method) : nullptr) {
            received = true;
            Guarded([&] { message->call(static_cast<Object*>(component.Get()), argument); });
        }
    }
    return received;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw RangeError(Format("the layer {0} is not between 0 and 31", layer));
    m_layer = layer;
}

void SceneObject::SetActive(bool active) {
    m_activeSelf = active;
    RefreshActive();
}

Handle<Scene> SceneObject::GetScene() const {
    return m_parent ? m_parent->GetScene() : m_scene;
}

SceneObject& SceneObject::SceneRoot() {
    return m_parent ? m_parent->SceneRoot() : *this;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    if (m_dying)
        throw StateError("a component cannot be added to " + m_name + ", which is being destroyed");
    component->m_owner = this;
    if (dynamic_cast<Transform*>(component.get()))
        return ReplaceTransform(std::move(component));
    Component& added = *m_components.emplace_back(std::move(component));
    added.RefreshLifecycle();
    return added;
}

Component& SceneObject::ReplaceTransform(std::unique_ptr<Component> replacement) {
    Transform& old = GetTransform();
    auto& successor = static_cast<Transform&>(*replacement);
    if (typeid(successor) == typeid(old))
        return old;
    if (typeid(old) != typeid(Transform))
        throw StateError("the transform of " + m_name + " has been replaced already");
    old.Invalidate();
    successor.Succeed(old);
    successor.m_rotation = old.m_rotation;
    successor.m_scale = old.m_scale;
    Bury(std::exchange(m_components.front(), std::move(replacement)));
    successor.SetLocalPosition(old.m_position);
    return successor;
}

void SceneObject::Remove(Component& component) {
    Bury(TakeOut(m_components, component));
}

std::vector<Component*> SceneObject::ComponentsBelow() {
    std::vector<Component*> components;
    Walk(true, [&](const SceneObject& object) {
        for (const auto& component : object.m_components)
            components.push_back(component.get());
    });
    return components;
}

void SceneObject::CheckCanAdopt(const SceneObject* child) const {
    if (m_dying)
        throw ArgumentError(m_name + " is being destroyed and can take no child");
    int depth = child ? HeightOf(*child) : 1;
    for (const SceneObject* ancestor = this; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor == child)
            throw ArgumentError(child->m_name + " cannot become its own descendant");
        if (++depth > kDeepestHierarchy)
            throw ArgumentError("the hierarchy under " + m_name + " would be too deep");
    }
}

SceneObject& SceneObject::AddChild(std::string name) {
    CheckCanAdopt(nullptr);
    SceneObject& child = *m_children.emplace_back(new SceneObject(std::move(name)));
    child.m_parent = this;
    child.m_activeInHierarchy = m_activeInHierarchy;
    AnnounceChildrenChanged();
    return child;
}

std::unique_ptr<SceneObject> SceneObject::Unlink() {
    return TakeOut(std::exchange(m_parent, nullptr)->m_children, *this);
}

SceneObject& SceneObject::Relink(SceneObject* parent) {
    SceneObject& oldParent = *m_parent;
    SceneObject& newParent = parent ? *parent : SceneRoot();
    newParent.CheckCanAdopt(this);
    newParent.m_children.push_back(Unlink());
    m_parent = &newParent;
    GetTransform().Invalidate();
    return oldParent;
}

void SceneObject::AnnounceMove(SceneObject& oldParent, const Vector3* worldPosition) {
    SceneObject& newParent = *m_parent;
    for (Component* component : ComponentsBelow()) {
        if (component->IsAlive())
            Guarded([&] { component->OnParentChanged(); });
        if (worldPosition && component == &GetTransform())
            GetTransform().SetPosition(*worldPosition);
    }
    RefreshActive();
    oldParent.AnnounceChildrenChanged();
    newParent.AnnounceChildrenChanged();
}

void SceneObject::AnnounceChildrenChanged() {
    for (std::size_t i = 0; i < m_components.size() && !m_dying; ++i)
        Guarded([&] { m_components[i]->OnChildrenChanged(); });
}

int SceneObject::SiblingIndex() const {
    return m_parent ? static_cast<int>(PlaceOf(m_parent->m_children, *this) - m_parent->m_children.begin())
                    : 0;
}

void SceneObject::MoveAmongSiblings(int index) {
    if (m_dying)
        return;
    auto& siblings = m_parent->m_children;
    auto self = TakeOut(siblings, *this);
    siblings.insert(siblings.begin() + Math::Clamp(index, 0, static_cast<int>(siblings.size())),
                    std::move(self));
    m_parent->AnnounceChildrenChanged();
}

// All flags change before the first callback, so that each sees the whole tree as it will be.
void SceneObject::RefreshActive() {
    std::vector<Component*> affected;
    PropagateActive(affected);
    for (Component* component : affected)
        component->RefreshLifecycle();
}

void SceneObject::PropagateActive(std::vector<Component*>& affected) {
    const bool active = m_activeSelf && !m_dying && m_parent && m_parent->m_activeInHierarchy;
    if (std::exchange(m_activeInHierarchy, active) == active)
        return;
    for (const auto& component : m_components)
        affected.push_back(component.get());
    for (const auto& child : m_children)
        child->PropagateActive(affected);
}

void SceneObject::TearDown() {
    if (m_dying)
        return;
    Walk(true, [](SceneObject& object) {
        object.m_dying = true;
        object.m_activeInHierarchy = false;
    });
    const std::vector<Component*> components = ComponentsBelow();
    for (Component* component : components)
        component->m_dying = true;
    for (Component* component : components)
        component->RefreshLifecycle();
    for (Component* component : components)
        component->Finish();

    for (Component* component : components)
        component->Expire();
    Walk(true, [](SceneObject& object) { object.Expire(); });
    SceneObject& parent = *m_parent;
    Bury(Unlink());
    parent.AnnounceChildrenChanged();
}

} // namespace Engine
