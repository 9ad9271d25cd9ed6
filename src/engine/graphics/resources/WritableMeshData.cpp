/*
 * Keeps vertex streams and indices as raw bytes in a layout the caller describes, and turns them
 * into a mesh on request. The two Set...Params calls size and zero the buffers, so they come
 * first; the caller then writes through the byte spans. ApplyTo reads the bytes back by the same
 * descriptors, which give both the stride of a stream and the offset of each attribute in it.
 * Laying out again discards what was written and can invalidate spans handed out before.
 */
#include "engine/graphics/resources/WritableMeshData.h"

#include "base/text/Format.h"

#include <cstring>

namespace Engine {
namespace {

int SizeOf(VertexFormat format) {
    return format == VertexFormat::Float16 ? 2 : 4;
}

// Also the number of floats that Decode may write into one value, so it must not exceed the size
// of the vector type that ApplyTo picks for the attribute.
int MostDimensions(VertexAttribute attribute) {
    switch (attribute) {
    case VertexAttribute::Position:
    case VertexAttribute::Normal:
        return 3;
    case VertexAttribute::TexCoord0:
    case VertexAttribute::TexCoord1:
        return 2;
    default:
        return 4;
    }
}

// Copies the bytes out rather than casting the pointer, since a number need not be aligned: after
// three Float16 numbers, a Float32 starts at byte 6.
float ReadNumber(const std::byte* at, VertexFormat format) {
    if (format == VertexFormat::Float16) {
        std::uint16_t bits;
        std::memcpy(&bits, at, sizeof bits);
        return Half::ToFloat(bits);
    }
    float value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

} // namespace

// All checks come before the first assignment, so a call that throws leaves the old layout and
// bytes as they were.
void WritableMeshData::SetVertexBufferParams(int vertexCount,
                                             std::vector<VertexAttributeDescriptor> attributes) {
    if (vertexCount < 0)
        throw ArgumentError(Format("a mesh cannot have {0} vertices", vertexCount));
    for (std::size_t index = 0; index < attributes.size(); ++index) {
        const VertexAttributeDescriptor& attribute = attributes[index];
        if (attribute.stream < 0 || attribute.stream >= std::ssize(m_streams))
            throw ArgumentError(Format("a mesh has no vertex stream {0}", attribute.stream));
        if (attribute.dimension < 1 || attribute.dimension > MostDimensions(attribute.attribute))
            throw ArgumentError(Format("a vertex attribute cannot have {0} numbers", attribute.dimension));
        // OffsetOf stops at the first match, so a second descriptor of the same attribute would
        // never be read.
        for (std::size_t other = 0; other < index; ++other) {
            if (attributes[other].attribute == attribute.attribute)
                throw ArgumentError("a vertex attribute is named twice");
        }
    }
    m_vertexCount = vertexCount;
    m_attributes = std::move(attributes);
    // Stride reads m_attributes, which must therefore be set by now. Three Float32 and two Float16
    // numbers in one stream make a stride of 16, so 100 vertices take 1600 bytes; a stream without
    // attributes becomes empty. The cast makes the product a size_t, beyond the range of int.
    for (int stream = 0; stream < std::ssize(m_streams); ++stream)
        m_streams[stream].assign(static_cast<std::size_t>(Stride(stream)) * vertexCount, std::byte{0});
}

void WritableMeshData::SetIndexBufferParams(int indexCount, IndexFormat format) {
    if (indexCount < 0)
        throw ArgumentError(Format("a mesh cannot have {0} indices", indexCount));
    m_indexCount = indexCount;
    m_indexFormat = format;
    m_indices.assign(static_cast<std::size_t>(indexCount) * (format == IndexFormat::UInt16 ? 2 : 4),
                     std::byte{0});
}

int WritableMeshData::Stride(int stream) const {
    int stride = 0;
    for (const VertexAttributeDescriptor& attribute : m_attributes) {
        if (attribute.stream == stream)
            stride += SizeOf(attribute.format) * attribute.dimension;
    }
    return stride;
}

std::span<std::byte> WritableMeshData::VertexBytes(int stream) {
    if (stream < 0 || stream >= std::ssize(m_streams))
        throw ArgumentError(Format("a mesh has no vertex stream {0}", stream));
    return m_streams[stream];
}

std::span<const std::byte> WritableMeshData::VertexBytes(int stream) const {
    return const_cast<WritableMeshData&>(*this).VertexBytes(stream);
}

// Builds everything in a local MeshData first, so a sub-mesh that is out of range throws before
// the mesh is touched.
void WritableMeshData::ApplyTo(Mesh& mesh) const {
    MeshData data;
    data.vertices = Decode<Vector3>(VertexAttribute::Position, {});
    // Without a position attribute Decode returns an empty list; this still gives the mesh its
    // vertex count. The other lists stay empty when their attribute is absent.
    data.vertices.resize(m_vertexCount);
    data.normals = Decode<Vector3>(VertexAttribute::Normal, {});
    data.tangents = Decode<Vector4>(VertexAttribute::Tangent, {});
    data.colors = Decode<Color>(VertexAttribute::Color, {0, 0, 0, 1});
    data.uv = Decode<Vector2>(VertexAttribute::TexCoord0, {});
    data.uv2 = Decode<Vector2>(VertexAttribute::TexCoord1, {});

    Bounds bounds;
    for (std::size_t index = 0; index < m_subMeshes.size(); ++index) {
        const SubMeshDescriptor& subMesh = m_subMeshes[index];
        if (subMesh.indexStart < 0 || subMesh.indexCount < 0 ||
            subMesh.indexStart + subMesh.indexCount > m_indexCount)
            throw ArgumentError(Format("sub-mesh {0} lies outside the {1} indices", index, m_indexCount));
        auto& indices = data.subMeshes.emplace_back();
        indices.reserve(subMesh.indexCount);
        // A negative baseVertex works through unsigned wrap-around: index 5 with baseVertex -2
        // adds 4294967294 and comes out as 3.
        for (int position = subMesh.indexStart; position < subMesh.indexStart + subMesh.indexCount;
             ++position)
            indices.push_back(IndexAt(position) + static_cast<std::uint32_t>(subMesh.baseVertex));
        // The first sub-mesh's box is taken as it is, since merging it with the default box could
        // enlarge the result.
        bounds = index == 0 ? subMesh.bounds
                            : Bounds::FromCorners(Vector3::Min(bounds.Min(), subMesh.bounds.Min()),
                                                  Vector3::Max(bounds.Max(), subMesh.bounds.Max()));
    }
    mesh.Set(std::move(data));
    if (!m_subMeshes.empty())
        mesh.SetBounds(bounds);
}

// Sums sizes per stream, as attributes of different streams may be mixed in the list. With a
// three-float position in stream 0, a normal in stream 1 and then a texture coordinate in stream
// 0, the normal is at 0 and the coordinate at 12. When the answer is -1, found is left unchanged.
int WritableMeshData::OffsetOf(VertexAttribute attribute, const VertexAttributeDescriptor** found) const {
    std::array<int, 4> offsets{};
    for (const VertexAttributeDescriptor& descriptor : m_attributes) {
        if (descriptor.attribute == attribute) {
            *found = &descriptor;
            return offsets[descriptor.stream];
        }
        offsets[descriptor.stream] += SizeOf(descriptor.format) * descriptor.dimension;
    }
    return -1;
}

// Writes through a float pointer, so Vector must be nothing but consecutive floats. Numbers beyond
// the descriptor's dimension keep those of fill, which is how a colour of three numbers gets alpha
// 1.
template <class Vector>
std::vector<Vector> WritableMeshData::Decode(VertexAttribute attribute, Vector fill) const {
    const VertexAttributeDescriptor* descriptor = nullptr;
    const int offset = OffsetOf(attribute, &descriptor);
    if (offset < 0)
        return {};
    const int stride = Stride(descriptor->stream), size = SizeOf(descriptor->format);
    const std::byte* bytes = m_streams[descriptor->stream].data();
    std::vector<Vector> values(m_vertexCount, fill);
    for (int vertex = 0; vertex < m_vertexCount; ++vertex) {
        auto* numbers = reinterpret_cast<float*>(&values[vertex]);
        // With stride 16, offset 12 and size 2, number 1 of vertex 2 is read at byte 32 + 12 + 2 =
        // 46.
        for (int number = 0; number < descriptor->dimension; ++number)
            numbers[number] =
                ReadNumber(bytes + vertex * stride + offset + number * size, descriptor->format);
    }
    return values;
}

// Takes a position counted in indices, not bytes, and does not check it; ApplyTo has compared the
// range with m_indexCount before.
std::uint32_t WritableMeshData::IndexAt(int position) const {
    if (m_indexFormat == IndexFormat::UInt16) {
        std::uint16_t index;
        std::memcpy(&index, m_indices.data() + 2 * position, sizeof index);
        return index;
    }
    std::uint32_t index;
    std::memcpy(&index, m_indices.data() + 4 * position, sizeof index);
    return index;
}

} // namespace Engine
