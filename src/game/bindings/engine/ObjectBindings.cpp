/*
 * Gives scripts the engine's scene objects, components, transforms and assets. Lookups by a
 * script's type all end in IsA. Those on one object or its children gather their matches through
 * Collect, and the forms with a single result take the first entry of the matching list. A
 * component offers the same lookups by passing them on to its owner through OnOwner. Bind
 * registers it all, a base class ahead of the classes that name it.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/TypeInfo.h"
#include "game/bindings/Bindings.h"

namespace Game {
namespace {

using Tether::Type;
using Components = std::vector<Component*>;

// A type that has no conversion from engine objects matches nothing; testing for it first keeps an
// empty function from being called. The conversion's result serves only as a yes or no.
bool IsA(Object& object, const Type& type) {
    return type.traits.fromEngineObject && type.traits.fromEngineObject(&object);
}

// Appends and never clears, so one list can gather the matches of many objects in turn. The
// pointers are borrowed: the scene object goes on owning its components.
void Collect(const SceneObject& object, const Type& type, Components& found) {
    for (const auto& component : object.Components()) {
        if (IsA(*component, type))
            found.push_back(component.get());
    }
}

Components GetComponents(SceneObject& object, const Type& type) {
    Components found;
    Collect(object, type, found);
    return found;
}

// The walk hands its objects to Collect one after another with the same list, so matches come in
// the order of the walk and, within one object, in the order of its components.
Components GetComponentsInChildren(SceneObject& object, const Type& type, bool includeInactive) {
    Components found;
    object.Walk(includeInactive, [&](const SceneObject& each) { Collect(each, type, found); });
    return found;
}

// No match is a null pointer, not an error.
Component* First(const Components& components) {
    return components.empty() ? nullptr : components.front();
}

Component* GetComponent(SceneObject& object, const Type& type) {
    return First(GetComponents(object, type));
}

// The full list is built before its first entry is taken, so the whole walk is paid for even if
// the first object visited has a match.
Component* GetComponentInChildren(SceneObject& object, const Type& type, bool includeInactive) {
    return First(GetComponentsInChildren(object, type, includeInactive));
}

// Looks at the object itself before its ancestors, so the nearest match wins. If only the
// grandparent has the component, the first two calls find nothing and climb, and the third returns
// it. An object without a parent ends the climb and gives null.
Component* GetComponentInParent(SceneObject& object, const Type& type) {
    Component* own = GetComponent(object, type);
    return own || !object.Parent() ? own : GetComponentInParent(*object.Parent(), type);
}

// Creates the component from the type's engine description and hands it straight to the object. A
// type that is not an engine object and an engine type without a description both end in the same
// ArgumentError, before anything is created.
Component& AddComponent(SceneObject& object, const Type& type) {
    // The flag has to be tested before the id is dereferenced.
    const TypeInfo* info = type.traits.isEngineObject ? TypeInfo::Find(*type.traits.id) : nullptr;
    if (!info)
        throw ArgumentError(type.fullName + " is not a component");
    return object.AddComponent(info->Create());
}

// Filters the complete list of components by IsA, so the cost grows with the number of components
// found and not with the number of matches. FindOfType pays the same, as it takes the first entry
// of this list.
Components FindAllOfType(const Type& type) {
    Components found;
    for (const auto& component : SceneObject::FindAllOfType<Component>()) {
        if (IsA(*component, type))
            found.push_back(component.Get());
    }
    return found;
}

/// Makes a function of a scene object one of its components.
template <auto Function, class... Args>
auto OnOwner(Component& component, Args... args) {
    // The argument types are spelled out where this is bound. Left to deduction, a const Type&
    // would become a Type passed by value.
    return Function(component.Owner(), args...);
}

// Finds the scene object that stands for whatever a script passed: a scene object is its own
// answer, a template gives its root and a component its owner. Instantiating a component thus
// copies the whole object it sits on. Any other object, such as a text asset, throws.
SceneObject& TreeOf(Object& original) {
    if (auto* object = dynamic_cast<SceneObject*>(&original))
        return *object;
    if (const auto* asset = dynamic_cast<Template*>(&original))
        return asset->Root();
    if (const auto* component = dynamic_cast<Component*>(&original))
        return component->Owner();
    throw ArgumentError(original.Name() + " is neither a scene object nor a template");
}

/// What is destroyed equals nil.
bool Equal(const Value& a, const Value& b) {
    // If the first value yields no object, both have to be null. Comparing the two handles in that
    // case would make unrelated values equal, because both handles would be empty.
    const auto object = Handle<Object>::From(a);
    return object ? object == Handle<Object>::From(b) : a.IsNull() && b.IsNull();
}

// IsAlive takes a pointer, since a reference could not stand for an object that is gone.
// KeepAcrossScenes and both forms of Instantiate go through TreeOf and so accept components and
// templates too. The two forms differ in their second parameter, a parent or a position, and the
// parent may be left out of either.
void BindObject(Module& module) {
    using Parent = const Handle<Transform>&;
    Class<Object>(module, "Object")
        .Function<&Object::InstanceId>("GetInstanceID")
        .Function("IsAlive", [](Object* object) { return object != nullptr; })
        .Function("IsA", IsA)
        .Function(
            "ToString",
            [](Object& object) { return object.Name() + " (" + Type::OfEngineObject(object).fullName + ")"; })
        .Function("Equals", Equal)
        .Function("__eq", Equal)
        .Function("Destroy", Destroy, Defaults(0.0f))
        .Function("DestroyImmediate", DestroyImmediate)
        .Function("KeepAcrossScenes", [](Object& object) { KeepAcrossScenes(TreeOf(object)); })
        .Function(
            "Instantiate",
            [](Object& original, Parent parent) { return Instantiate(TreeOf(original), parent); },
            Defaults(nullptr))
        .Function(
            "Instantiate",
            [](Object& original, Vector3 position, Quaternion rotation, Parent parent) {
                return Instantiate(TreeOf(original), position, rotation, parent);
            },
            Defaults(nullptr))
        .Function("FindAllOfType", FindAllOfType)
        .Function("FindOfType", [](const Type& type) { return First(FindAllOfType(type)); })
        .Variable<&Object::Name, &Object::SetName>("name");
}

// The defaults fill the last parameters: a constructor call without arguments gives an object
// named "New Object", and the child lookups pass false for includeInactive. A scene object returns
// itself as gameObject, so a script can read that property without knowing whether it holds an
// object or a component.
void BindSceneObject(Module& module) {
    Class<SceneObject, Object>(module, "SceneObject")
        .Constructor(SceneObject::Create, Defaults("New Object", nullptr))
        .Function<&SceneObject::Find>("Find")
        .Function<&SceneObject::FindWithTag>("FindWithTag")
        .Function<&SceneObject::SetActive>("SetActive")
        .Function("AddComponent", AddComponent)
        .Function("GetComponent", GetComponent)
        .Function("GetComponents", GetComponents)
        .Function("GetComponentInChildren", GetComponentInChildren, Defaults(false))
        .Function("GetComponentsInChildren", GetComponentsInChildren, Defaults(false))
        .Function("GetComponentInParent", GetComponentInParent)
        .Function<&SceneObject::SendMessage>("SendMessage", Defaults(nullptr))
        .Variable<&SceneObject::Tag, &SceneObject::SetTag>("tag")
        .Variable<&SceneObject::Layer, &SceneObject::SetLayer>("layer")
        .Variable<&SceneObject::IsActiveSelf>("activeSelf")
        .Variable<&SceneObject::IsActiveInHierarchy>("activeInHierarchy")
        .Variable<&SceneObject::GetTransform>("transform")
        .Variable<&SceneObject::GetScene>("scene")
        .Variable("gameObject", [](SceneObject& object) { return &object; });
}

void BindComponents(Module& module) {
    Class<Component, Object>(module, "Component")
        .Function("GetComponent", OnOwner<GetComponent, const Type&>)
        .Function("GetComponents", OnOwner<GetComponents, const Type&>)
        .Function("GetComponentInChildren", OnOwner<GetComponentInChildren, const Type&, bool>,
                  Defaults(false))
        .Function("GetComponentsInChildren", OnOwner<GetComponentsInChildren, const Type&, bool>,
                  Defaults(false))
        .Function("GetComponentInParent", OnOwner<GetComponentInParent, const Type&>)
        .Variable<&Component::Owner>("gameObject")
        .Variable<&Component::GetTransform>("transform");

    // StartRoutine moves the routine out of the script's value, so the behaviour takes it over and
    // that value is left in a moved-from state.
    Class<Behaviour, Component>(module, "Behaviour")
        .Function("StartRoutine",
                  [](Behaviour& self, Routine& routine) { self.StartRoutine(std::move(routine)); })
        .Function<&Behaviour::StopAllRoutines>("StopAllRoutines")
        .Variable<&Behaviour::IsEnabled, &Behaviour::SetEnabled>("enabled")
        .Variable<&Behaviour::IsActiveAndEnabled>("isActiveAndEnabled");
}

// Properties bound with a getter alone, such as lossyScale, forward and childCount, are derived
// values that scripts can only read. Assigning parent calls SetParent with one argument, so the
// second takes its C++ default, whereas the true for the script function SetParent is set here.
void BindTransform(Module& module) {
    Class<Transform, Component>(module, "Transform")
        .Function<&Transform::SetParent>("SetParent", Defaults(true))
        .Function<&Transform::IsChildOf>("IsChildOf")
        .Function<&Transform::Child>("GetChild")
        .Function<&Transform::Find>("Find")
        .Function<&Transform::SiblingIndex>("GetSiblingIndex")
        .Function<&Transform::SetSiblingIndex>("SetSiblingIndex")
        .Function<&Transform::LookAt>("LookAt", Defaults(Vector3::Up()))
        .Function<&Transform::TransformPoint>("TransformPoint")
        .Function<&Transform::InverseTransformPoint>("InverseTransformPoint")
        .Variable<&Transform::Position, &Transform::SetPosition>("position")
        .Variable<&Transform::Rotation, &Transform::SetRotation>("rotation")
        .Variable<&Transform::EulerAngles, &Transform::SetEulerAngles>("eulerAngles")
        .Variable<&Transform::LocalPosition, &Transform::SetLocalPosition>("localPosition")
        .Variable<&Transform::LocalRotation, &Transform::SetLocalRotation>("localRotation")
        .Variable<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>("localEulerAngles")
        .Variable<&Transform::LocalScale, &Transform::SetLocalScale>("localScale")
        .Variable<&Transform::LossyScale>("lossyScale")
        .Variable<&Transform::Right>("right")
        .Variable<&Transform::Up>("up")
        .Variable<&Transform::Forward>("forward")
        .Variable<&Transform::LocalToWorld>("localToWorld")
        .Variable<&Transform::WorldToLocal>("worldToLocal")
        .Variable<&Transform::ChildCount>("childCount")
        .Variable(
            "parent", [](const Transform& self) { return self.Parent(); },
            [](Transform& self, const Handle<Transform>& parent) { self.SetParent(parent); });
}

// The type is checked first because its id is dereferenced for the load. The name and the id
// together select the resource.
Handle<Asset> LoadResource(std::string_view name, const Type& type) {
    if (!type.traits.isEngineObject)
        throw ArgumentError(type.fullName + " is not an asset");
    return Resources::Load(name, *type.traits.id);
}

// Asset adds no members of its own; it is registered so that Template and TextAsset can name it as
// their base.
void BindAssets(Module& module) {
    Class<Asset, Object>(module, "Asset");

    Class<Template, Asset>(module, "Template").Variable<&Template::Root>("root");

    Class<TextAsset, Asset>(module, "TextAsset")
        .Constructor([](std::string bytes) { return Asset::Create<TextAsset>(std::move(bytes)); })
        .Variable<&TextAsset::Text>("text")
        .Variable<&TextAsset::Bytes>("bytes");

    Library(module, "Resources")
        .Function("Load", LoadResource)
        .Function<&Resources::UnloadUnusedAssets>("UnloadUnusedAssets");
}

// The order puts bases first: Object for scene objects, components and assets, then Component for
// Transform.
void Bind(Module& module) {
    BindObject(module);
    BindSceneObject(module);
    BindComponents(module);
    BindTransform(module);
    BindAssets(module);
}

// Nothing here calls Bind directly; it is handed over while static objects are constructed. C++
// leaves the order of such constants between source files open.
const Bindings bindings("Engine", Bind);

} // namespace
} // namespace Game
