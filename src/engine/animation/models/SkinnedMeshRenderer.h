#pragma once

#include "engine/graphics/components/Renderer.h"
#include "engine/graphics/resources/Mesh.h"

namespace Engine {

/// Draws a mesh bent by its bones, wherever they are; the shader does the bending. What belongs to a missing
/// bone follows this renderer's own object.
class SkinnedMeshRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    Bounds WorldBounds() const override;

    /// The vertices as they are drawn now, in world space.
    std::vector<Vector3> WorldVertices() const;
    /// Fills `into` with the mesh as it is posed now, in this renderer's own space: vertices and normals
    /// moved by the bones, the rest copied, and no bone weights. Empty without a mesh.
    void BakeMesh(Mesh& into) const;

    Handle<Mesh> sharedMesh;
    /// In the order of the mesh's bind poses.
    std::vector<Handle<Transform>> bones;
    /// The bone that the skin hangs from, which skeletons match meshes by; the renderer's own object when
    /// absent.
    Handle<Transform> rootBone;

private:
    DrawCall PrepareGeometry(const Camera& camera) override;

    /// At least one.
    std::size_t BoneCount() const { return std::max<std::size_t>(sharedMesh->Data().bindPoses.size(), 1); }
    Matrix4x4 MeshToWorld(std::size_t bone) const;

    std::vector<Matrix4x4> m_drawnBones;
};

} // namespace Engine
