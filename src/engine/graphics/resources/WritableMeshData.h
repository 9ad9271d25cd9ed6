#pragma once

#include "engine/graphics/resources/Mesh.h"
#include "engine/math/Half.h"

#include <cstddef>
#include <span>

namespace Engine {

enum class VertexFormat { Float32, Float16 };
enum class IndexFormat { UInt16, UInt32 };

struct VertexAttributeDescriptor {
    VertexAttribute attribute = VertexAttribute::Position;
    VertexFormat format = VertexFormat::Float32;
    /// Numbers per vertex: position and normal 3, tangent 4, colour 4, texture coordinates 2 (fewer are
    /// padded with zeros, and with 1 for a colour's alpha).
    int dimension = 3;
    /// Attributes of one stream are interleaved in the order given.
    int stream = 0;
};

/// A range of the indices, drawn with one material.
struct SubMeshDescriptor {
    int indexStart = 0;
    int indexCount = 0;
    /// Its vertices' bounds, which the mesh takes in place of recalculating them.
    Bounds bounds;
    /// Added to each of its indices.
    int baseVertex = 0;
};

/// Vertex and index buffers laid out by the caller, for code that fills meshes directly, on other threads
/// too: once laid out, the buffers do not move, and disjoint parts may be written at the same time. Applying
/// them to a mesh is for the main thread.
class WritableMeshData {
public:
    /// Lays out the vertex streams, zeroed. Throws ArgumentError for a negative count, a stream above 3, an
    /// attribute named twice or a dimension that it cannot take.
    void SetVertexBufferParams(int vertexCount, std::vector<VertexAttributeDescriptor> attributes);
    /// Throws ArgumentError for a negative count.
    void SetIndexBufferParams(int indexCount, IndexFormat format);
    void SetSubMeshes(std::vector<SubMeshDescriptor> subMeshes) { m_subMeshes = std::move(subMeshes); }

    int VertexCount() const { return m_vertexCount; }
    int IndexCount() const { return m_indexCount; }
    IndexFormat GetIndexFormat() const { return m_indexFormat; }
    const std::vector<VertexAttributeDescriptor>& Attributes() const { return m_attributes; }
    const std::vector<SubMeshDescriptor>& SubMeshes() const { return m_subMeshes; }
    /// Bytes per vertex in the stream; 0 for a stream without attributes.
    int Stride(int stream) const;

    /// A stream's bytes, or those of the indices.
    std::span<std::byte> VertexBytes(int stream);
    std::span<const std::byte> VertexBytes(int stream) const;
    std::span<std::byte> IndexBytes() { return m_indices; }
    std::span<const std::byte> IndexBytes() const { return m_indices; }

    /// The same as records of T, one a vertex (or a part of an index buffer). Throws ArgumentError when T's
    /// size does not divide the stream's.
    template <class T>
    std::span<T> GetVertexData(int stream) {
        return As<T>(VertexBytes(stream));
    }
    template <class T>
    std::span<T> GetIndexData() {
        return As<T>(IndexBytes());
    }

    /// Decodes the streams into the mesh, which then draws the sub-meshes as triangles and takes their
    /// bounds. Throws ArgumentError, and changes nothing, for a sub-mesh outside the indices or an index
    /// outside the vertices.
    void ApplyTo(Mesh& mesh) const;

private:
    template <class T>
    static std::span<T> As(std::span<std::byte> bytes) {
        if (bytes.size() % sizeof(T) != 0)
            throw ArgumentError("a buffer does not hold whole records of that size");
        return {reinterpret_cast<T*>(bytes.data()), bytes.size() / sizeof(T)};
    }

    /// The attribute's offset within its stream's vertex, or -1 when absent.
    int OffsetOf(VertexAttribute attribute, const VertexAttributeDescriptor** found) const;
    template <class Vector>
    std::vector<Vector> Decode(VertexAttribute attribute, Vector fill) const;
    std::uint32_t IndexAt(int position) const;

    int m_vertexCount = 0;
    std::vector<VertexAttributeDescriptor> m_attributes;
    std::array<std::vector<std::byte>, 4> m_streams;
    int m_indexCount = 0;
    IndexFormat m_indexFormat = IndexFormat::UInt16;
    std::vector<std::byte> m_indices;
    std::vector<SubMeshDescriptor> m_subMeshes;
};

} // namespace Engine
