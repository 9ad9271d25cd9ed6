#pragma once

#include "engine/graphics/components/Renderer.h"
#include "engine/graphics/resources/BuiltIn.h"

namespace Engine {

/// Draws the mesh of its object's MeshFilter at the object's pose.
class MeshRenderer final : public Renderer {
public:
    Bounds WorldBounds() const override;

private:
    DrawCall PrepareGeometry(const Camera& camera) override;

    Mesh* FindMesh() const;
};

/// A new object that shows a built-in mesh with the default lit material.
Handle<SceneObject> CreatePrimitive(Primitive primitive);

} // namespace Engine
