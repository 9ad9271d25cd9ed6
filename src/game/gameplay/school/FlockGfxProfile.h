#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/graphics/resources/Mesh.h"
#include "engine/graphics/shading/Material.h"
#include "game/core/Prelude.h"

namespace Game {

/// How a school's fish may be drawn: a template of one fish, or a mesh and a material with a renderer's two
/// shadow switches. Its file ends in ".asset" and sets these fields by name, such as
///
///     {"prefab": "../Fish/Sprat.prefab", "mesh": "builtin:Sphere", "castShadows": false}
///
/// Nothing draws from it yet.
class FlockGfxProfile final : public Asset {
public:
    static void Describe(TypeBuilder<FlockGfxProfile>& type);

    Handle<Template> prefab;
    Handle<Mesh> mesh;
    Handle<Material> material;
    bool castShadows = true;
    bool receiveShadows = true;
};

} // namespace Game
