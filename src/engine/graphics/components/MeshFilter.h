#pragma once

#include "engine/graphics/resources/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Holds the mesh that its object's MeshRenderer draws.
class MeshFilter final : public Component {
public:
    static void Describe(TypeBuilder<MeshFilter>& type);

    Handle<Mesh> sharedMesh;
};

} // namespace Engine
