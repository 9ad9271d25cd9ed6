/*
 * Checks mesh data, derives normals, tangents and bounds from it, and makes device buffers on
 * request. The recalculations work on a MeshData, usually before it is handed to Set. Set and Take
 * both go through Changed, which assigns a new version, marks the mesh stale and drops the cached
 * buffers. The two buffer getters then refill that cache from the current lists, one entry at a
 * time.
 */
#include "engine/graphics/resources/Mesh.h"

#include "base/text/Format.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

const RegisterType<Mesh, Asset> registered("Mesh");

// ForEachTriangle and the recalculations index the lists without looking, so this has to pass
// before they run.
void Check(const MeshData& data) {
    const std::size_t count = data.vertices.size();
    for (std::size_t size : {data.normals.size(), data.tangents.size(), data.colors.size(), data.uv.size(),
                             data.uv2.size(), data.boneWeights.size()}) {
        if (size != 0 && size != count)
            throw ArgumentError(Format("a mesh of {0} vertices cannot take {1} attributes", count, size));
    }
    for (const auto& indices : data.subMeshes) {
        if (indices.size() % 3 != 0)
            throw ArgumentError(Format("{0} indices make no whole triangles", indices.size()));
        // The test for empty comes first because the maximum of an empty range is undefined.
        if (!indices.empty() && std::ranges::max(indices) >= count)
            throw ArgumentError(
                Format("a mesh of {0} vertices has no vertex {1}", count, std::ranges::max(indices)));
    }
}

Bounds BoundsOf(const std::vector<Vector3>& points) {
    // Starts from the first point, as starting from the origin would stretch the box to it: x
    // values of 2 and 5 must give 2 to 5, not 0 to 5.
    Vector3 min = points.empty() ? Vector3() : points.front(), max = min;
    for (Vector3 point : points) {
        min = Vector3::Min(min, point);
        max = Vector3::Max(max, point);
    }
    return Bounds::FromCorners(min, max);
}

template <class Visit>
void ForEachTriangle(const MeshData& data, Visit visit) {
    for (const auto& indices : data.subMeshes) {
        for (std::size_t i = 0; i < indices.size(); i += 3)
            visit(indices[i], indices[i + 1], indices[i + 2]);
    }
}

/// Unlike Normalized, this keeps the direction of the tiny sums that fine meshes give.
Vector3 Direction(Vector3 vector, Vector3 fallback) {
    const float length = vector.Magnitude();
    return length > 0 ? vector / length : fallback;
}

} // namespace

void MeshData::Clear() {
    const auto clear = [](auto&... lists) { (lists.clear(), ...); };
    clear(vertices, normals, tangents, colors, uv, uv2, boneWeights, bindPoses);
    // Clears each sub-mesh but keeps their number. Clearing the outer list would free the memory
    // of the inner ones.
    std::ranges::for_each(subMeshes, clear);
}

void MeshData::RecalculateNormals() {
    // Replaced before the check, so that normals left over from another vertex count do not fail
    // it.
    normals.assign(vertices.size(), {});
    Check(*this);
    ForEachTriangle(*this, [&](auto a, auto b, auto c) {
        // The cross product is twice as long as the triangle's area, so large triangles count for
        // more in the sum. Only the total is normalised.
        const Vector3 weighted = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (auto corner : {a, b, c})
            normals[corner] += weighted;
    });
    // Vertices that no triangle uses have a sum of zero and point up.
    for (Vector3& normal : normals)
        normal = Direction(normal, Vector3::Up());
}

void MeshData::RecalculateTangents() {
    // Sized before RecalculateNormals, whose check covers the tangents too. Normals that are
    // already there are kept, so after moving vertices they have to be recalculated first.
    tangents.assign(vertices.size(), {});
    if (normals.empty())
        RecalculateNormals();
    Check(*this);

    std::vector<Vector3> alongU(vertices.size()), alongV(vertices.size());
    if (!uv.empty()) {
        ForEachTriangle(*this, [&](auto a, auto b, auto c) {
            const Vector3 p = vertices[b] - vertices[a], q = vertices[c] - vertices[a];
            const Vector2 s = uv[b] - uv[a], t = uv[c] - uv[a];
            // Stands in for dividing by the determinant, which could be zero. Mirrored coordinates
            // such as s = (-1, 0) and t = (0, 1) give -1, so alongU gets -p: u grows against that
            // edge.
            const float sign = s.x * t.y - t.x * s.y < 0 ? -1 : 1;
            for (auto corner : {a, b, c}) {
                alongU[corner] += (p * t.y - q * s.y) * sign;
                alongV[corner] += (q * s.x - p * t.x) * sign;
            }
        });
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vector3 normal = normals[i], tangent = Direction(alongU[i], Vector3::Right());
        // The summed direction need not lie at a right angle to the normal, so it is straightened
        // here before the sign is taken.
        Vector3::OrthoNormalize(normal, tangent);
        // Negative when the cross product points against growing v, as on mirrored parts. Without
        // texture coordinates alongV is zero and the sign is 1.
        tangents[i] = {tangent, Vector3::Dot(Vector3::Cross(normal, tangent), alongV[i]) < 0 ? -1.0f : 1.0f};
    }
}

void Mesh::Set(MeshData data) {
    Check(data);
    m_data = std::move(data);
    m_bounds = BoundsOf(m_data.vertices);
    Changed();
}

MeshData Mesh::Take() {
    m_bounds = {};
    Changed();
    return std::exchange(m_data, {});
}

void Mesh::Changed() {
    // Shared by all meshes and raised before use, so 0 is left to meshes that were never set.
    static std::uint64_t versions = 0;
    m_version = ++versions;
    m_stale = true;
    // Lets go of this mesh's references only; a caller that still holds a buffer keeps it with the
    // old contents.
    m_buffers = {};
}

std::shared_ptr<GraphicsBuffer> Mesh::GetVertexBuffer(VertexAttribute attribute) {
    if (!(vertexBufferTarget & GraphicsBuffer::Raw))
        return nullptr;
    // A reference into the cache, so that what `make` creates is still there on the next call.
    std::shared_ptr<GraphicsBuffer>& buffer = m_buffers.at(static_cast<std::size_t>(attribute));
    const auto make = [&]<class T>(const std::vector<T>& list) {
        static_assert(sizeof(T) % sizeof(float) == 0);
        if (!buffer && !list.empty()) {
            buffer = std::make_shared<GraphicsBuffer>(vertexBufferTarget, std::ssize(list), sizeof(T));
            buffer->SetData(std::span(list));
        }
        return buffer;
    };
    switch (attribute) {
    case VertexAttribute::Position:
        return make(m_data.vertices);
    case VertexAttribute::Normal:
        return make(m_data.normals);
    case VertexAttribute::Tangent:
        return make(m_data.tangents);
    case VertexAttribute::Color:
        return make(m_data.colors);
    case VertexAttribute::TexCoord0:
        return make(m_data.uv);
    case VertexAttribute::TexCoord1:
        return make(m_data.uv2);
    }
    return nullptr;
}

std::shared_ptr<GraphicsBuffer> Mesh::GetIndexBuffer() {
    // The last of the seven entries, after the six attributes.
    std::shared_ptr<GraphicsBuffer>& buffer = m_buffers.back();
    if (buffer)
        return buffer;
    std::vector<std::uint32_t> indices;
    // The indices are joined unchanged, since all sub-meshes share one vertex list. Sub-meshes of
    // 6 and 3 indices end up at 0 to 5 and 6 to 8.
    for (const auto& subMesh : m_data.subMeshes)
        indices.insert(indices.end(), subMesh.begin(), subMesh.end());
    if (!indices.empty()) {
        buffer = std::make_shared<GraphicsBuffer>(GraphicsBuffer::Index | GraphicsBuffer::Raw,
                                                  std::ssize(indices), sizeof(std::uint32_t));
        buffer->SetData(std::span<const std::uint32_t>(indices));
    }
    return buffer;
}

} // namespace Engine
