#pragma once

#include "engine/graphics/components/Renderer.h"
#include "engine/graphics/resources/GraphicsBuffer.h"
#include "engine/graphics/resources/Mesh.h"
#include "engine/graphics/shading/PropertyBlock.h"

namespace Engine {

/// Draws a mesh bent by its bones, wherever they are; the shader does the bending. What belongs to a missing
/// bone follows this renderer's own object. Where others want the bent vertices on the device, a compute
/// pass also skins them into a storage buffer.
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

    /// What the skinned vertices may be bound as. With `GraphicsBuffer::Raw`, and where the device has
    /// compute passes, the first camera of a frame that begins rendering skins the mesh into GetVertexBuffer
    /// for all of them; a later one skins it again only if the bones have moved since.
    unsigned vertexBufferTarget = GraphicsBuffer::Vertex;
    /// The vertices as the last skinning left them, in the space of `rootBone` (else of this renderer's
    /// object), ten floats each: the position, the normal, and the tangent with its sign. nullptr until the
    /// first skinning. Kept while the mesh keeps its number of vertices.
    std::shared_ptr<GraphicsBuffer> GetVertexBuffer() const { return m_deformed; }
    /// That skinning, now. Nothing without `Raw`, a mesh with vertices or compute passes.
    void SkinIntoBuffer();

private:
    DrawCall PrepareGeometry(const Camera& camera) override;
    void OnEnable() override;
    void OnDisable() override;
    void SkinBeforeDrawing(Camera& camera);
    bool CanSkin() const;
    /// Puts the bones' present matrices in m_skinBones; whether they differ from those it held.
    bool TakePose();
    void Skin();
    void UploadSkinSource(const MeshData& data);

    /// At least one.
    std::size_t BoneCount() const { return std::max<std::size_t>(sharedMesh->Data().bindPoses.size(), 1); }
    Matrix4x4 MeshToWorld(std::size_t bone) const;

    std::vector<Matrix4x4> m_drawnBones;

    std::shared_ptr<GraphicsBuffer> m_deformed;
    /// What the compute pass reads, made again when the mesh changes.
    std::uint64_t m_skinnedVersion = 0;
    /// Time::FrameCount of the last skinning.
    int m_skinnedFrame = -1;
    std::vector<Matrix4x4> m_skinBones;
    PropertyBlock m_skinValues;
};

} // namespace Engine
