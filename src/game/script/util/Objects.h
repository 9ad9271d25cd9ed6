#pragma once

#include "engine/scene/SceneObject.h"
#include "game/core/Prelude.h"

/// Scene objects. Whatever takes a handle does nothing for an empty one.
namespace Game::Util {

/// The object at a path below the transform, or below its parent. Empty when there is none.
Handle<SceneObject> Child(const Handle<Transform>& transform, std::string_view subnode);
Handle<SceneObject> Peer(const Handle<Transform>& transform, std::string_view subnode);

/// The children go at the end of the frame.
void ClearChild(const Handle<Transform>& transform);

/// The position and the rotation are the world's.
void SetTransform(const Handle<Transform>& trans, Vector3 position, Quaternion rotation, Vector3 localScale);

/// The component of the object at a path below the transform.
template <class T>
Handle<T> Get(const Handle<Transform>& transform, std::string_view subnode) {
    const Handle<SceneObject> child = Child(transform, subnode);
    return child ? child->GetComponent<T>() : nullptr;
}

/// A new component in place of all that the object has of that class.
template <class T>
Handle<T> Add(const Handle<SceneObject>& object) {
    if (!object)
        return nullptr;
    for (const Handle<T>& old : object->GetComponents<T>())
        Destroy(old);
    return object->AddComponent<T>();
}

} // namespace Game::Util
