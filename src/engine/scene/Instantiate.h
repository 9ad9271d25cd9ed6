#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A deep copy named "<name>(Clone)", with the original's local pose, under the parent or at the top of the
/// active scene. Declared fields are copied, and references into the original tree lead into the copy, before
/// any creation call runs. Throws for a component whose class is not registered.
Handle<SceneObject> Instantiate(SceneObject& original, const Handle<Transform>& parent = {});

/// The same at a world pose.
Handle<SceneObject> Instantiate(SceneObject& original, Vector3 position, Quaternion rotation,
                                const Handle<Transform>& parent = {});

/// Gives an empty, dormant object the original's settings, components and descendants, but not its name.
void CopyTree(SceneObject& original, SceneObject& copy);

} // namespace Engine
