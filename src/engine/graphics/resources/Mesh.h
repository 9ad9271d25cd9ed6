#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/resources/GraphicsBuffer.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <cstdint>
#include <vector>

namespace Engine {

class GpuMesh;

/// Up to four bones and their weights, which sum to 1.
struct BoneWeight {
    std::array<std::uint16_t, 4> bones{};
    std::array<float, 4> weights{};
};

/// Every list of vertex attributes is either empty or as long as `vertices`. Absent colours are white.
struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    /// w is the sign of the bitangent.
    std::vector<Vector4> tangents;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<BoneWeight> boneWeights;
    /// For each bone, from the mesh's space to the bone's.
    std::vector<Matrix4x4> bindPoses;
    /// Three indices a triangle, clockwise seen from its front. Each sub-mesh is drawn with one material.
    std::vector<std::vector<std::uint32_t>> subMeshes;

    /// Empties every list, each sub-mesh included, and keeps their memory.
    void Clear();
    /// Smooth normals from the triangles; tangents from those and the texture coordinates.
    void RecalculateNormals();
    void RecalculateTangents();
};

/// A list of MeshData.
enum class VertexAttribute { Position, Normal, Tangent, Color, TexCoord0, TexCoord1 };

/// Triangles, kept in main memory; changes reach the device when the mesh is next drawn.
///
/// A mesh that changes every frame reuses its memory: `MeshData data = mesh.Take(); data.Clear(); ...;
/// mesh.Set(std::move(data));`
class Mesh final : public Asset {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) { Set(std::move(data)); }

    const MeshData& Data() const { return m_data; }
    /// Recalculates the bounds. Throws ArgumentError, and changes nothing, for lists that do not fit
    /// together.
    void Set(MeshData data);
    /// Leaves the mesh empty.
    MeshData Take();

    int VertexCount() const { return static_cast<int>(m_data.vertices.size()); }
    int SubMeshCount() const { return static_cast<int>(m_data.subMeshes.size()); }

    /// In the mesh's own space; used for culling.
    Bounds GetBounds() const { return m_bounds; }
    void SetBounds(Bounds bounds) { m_bounds = bounds; }

    /// Changes with every Set and Take, and no two meshes share one.
    std::uint64_t Version() const { return m_version; }

    /// What its buffers may be bound as. GetVertexBuffer needs `GraphicsBuffer::Raw`.
    unsigned vertexBufferTarget = GraphicsBuffer::Vertex;
    /// One attribute of every vertex, its floats one after another (two for texture coordinates, three for
    /// positions and normals, four for tangents and colours), for shaders to read as a raw storage buffer.
    /// Made on the first call after a change; nullptr without `Raw` in vertexBufferTarget, or for an
    /// attribute that the mesh lacks.
    std::shared_ptr<GraphicsBuffer> GetVertexBuffer(VertexAttribute attribute);
    /// Every sub-mesh's indices, one after another, as 32-bit integers; nullptr without triangles.
    std::shared_ptr<GraphicsBuffer> GetIndexBuffer();

private:
    friend class GpuMesh;

    void Changed();

    MeshData m_data;
    Bounds m_bounds;
    bool m_stale = true;
    std::uint64_t m_version = 0;
    std::shared_ptr<GpuMesh> m_gpu;
    /// By VertexAttribute, then the indices; dropped by every change.
    std::array<std::shared_ptr<GraphicsBuffer>, 7> m_buffers;
};

} // namespace Engine
