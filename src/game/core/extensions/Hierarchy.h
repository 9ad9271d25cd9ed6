#pragma once

#include "engine/scene/SceneObject.h"
#include "game/core/Prelude.h"

namespace Game {

/// Puts the object and all below it on a layer. Throws RangeError for one that does not exist.
void SetLayer(SceneObject& obj, int layer);

/// The first object of exactly that name, active or not: the root itself, then depth first from the last
/// child to the first. Empty when there is none.
Handle<SceneObject> FindChildExt(SceneObject& root, std::string_view childName);

} // namespace Game
