/*
 * Keeps a mesh's vertices and indices in device buffers and issues the draw calls. Draw() creates
 * the device side on first use, uploads the lists when the mesh is stale, and draws one sub-mesh.
 * The lists lie one after another in a single vertex buffer and a single index buffer, and the
 * vertex array remembers the layout between draws. DrawProcedural() needs none of this and takes
 * only an index buffer.
 */
#include "engine/graphics/device/GpuMesh.h"

#include "engine/graphics/Graphics.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

enum Location : GLuint { Position, Normal, Tangent, VertexColor, Uv, Uv2, Bones, Weights };

template <class T>
std::size_t ByteCount(const std::vector<T>& list) {
    return list.size() * sizeof(T);
}

/// Appends a list to the bound buffer, and answers where it starts.
template <class T>
std::size_t Append(GLenum buffer, std::size_t& end, const std::vector<T>& list) {
    if (!list.empty())
        glBufferSubData(buffer, end, ByteCount(list), list.data());
    // Answers the old end while moving it on: 36 bytes appended at 0 answer 0 and leave the end at
    // 36. The storage must already be large enough.
    return std::exchange(end, end + ByteCount(list));
}

void SetAttribute(Location location, bool present, int count, GLenum type, int stride, std::size_t start) {
    // A disabled attribute reads the context's constant value, which SetAbsentAttributes()
    // supplies.
    if (!present)
        return glDisableVertexAttribArray(location);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, GL_FALSE, stride, reinterpret_cast<const void*>(start));
}

/// The values of absent attributes are the context's and not the vertex array's, and drawing may undo them.
void SetAbsentAttributes(const MeshData& data) {
    if (data.normals.empty())
        glVertexAttrib4f(Normal, 0, 0, -1, 0);
    if (data.tangents.empty())
        glVertexAttrib4f(Tangent, 1, 0, 0, -1);
    if (data.colors.empty())
        glVertexAttrib4f(VertexColor, 1, 1, 1, 1);
    if (data.uv.empty())
        glVertexAttrib2f(Uv, 0, 0);
    if (data.uv2.empty())
        glVertexAttrib2f(Uv2, 0, 0);
}

} // namespace

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertices);
    glGenBuffers(1, &m_indices);
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &m_vertexArray);
    glDeleteBuffers(1, &m_vertices);
    glDeleteBuffers(1, &m_indices);
}

void GpuMesh::Draw(Mesh& mesh, int subMesh, int instances, bool instanced) {
    if (!mesh.m_gpu)
        mesh.m_gpu = std::make_shared<GpuMesh>();
    GpuMesh& gpu = *mesh.m_gpu;
    // Must come before the uploads, because the attribute pointers and the index buffer's binding
    // are recorded in the bound vertex array.
    glBindVertexArray(gpu.m_vertexArray);
    // A new GpuMesh has empty buffers, so the mesh must still be marked stale at its first draw.
    if (std::exchange(mesh.m_stale, false)) {
        gpu.UploadVertices(mesh.Data());
        gpu.UploadIndices(mesh.Data());
        ++Graphics::Stats().meshUploads;
    }

    const auto count = static_cast<GLsizei>(mesh.Data().subMeshes[subMesh].size());
    SetAbsentAttributes(mesh.Data());
    // With an index buffer bound, GL takes this pointer as a byte offset into it.
    const auto* start = reinterpret_cast<const void*>(gpu.m_starts[subMesh]);
    if (instanced || instances > 1)
        glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, start, instances);
    else
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, start);
    ++Graphics::Stats().drawCalls;
    // 36 indices drawn 10 times count as 12 * 10 = 120 triangles.
    Graphics::Stats().triangles += count / 3 * instances;
}

void GpuMesh::DrawProcedural(const GraphicsBuffer& indices, int count, int instances) {
    // A vertex array of its own, made for the draw, so that none outlives the context.
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    // The binding belongs to the vertex array, so it has to follow glBindVertexArray. The null
    // pointer in the draw means offset 0 of this buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.DeviceId());
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr, instances);
    glBindVertexArray(0);
    glDeleteVertexArrays(1, &vertexArray);
    ++Graphics::Stats().drawCalls;
    Graphics::Stats().triangles += count / 3 * instances;
}

void GpuMesh::UploadVertices(const MeshData& data) {
    const auto total = [](const auto&... lists) { return (ByteCount(lists) + ...); };
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    // Reserves room for all the lists at once, as Append() only fills in. New storage also spares
    // GL from waiting for draws that still use the old one.
    glBufferData(
        GL_ARRAY_BUFFER,
        total(data.vertices, data.normals, data.tangents, data.colors, data.uv, data.uv2, data.boneWeights),
        nullptr, GL_DYNAMIC_DRAW);

    std::size_t end = 0;
    // The component count follows from the element's size: 12 bytes are 3 floats. Stride 0 means
    // tightly packed.
    const auto floats = [&]<class T>(Location location, const std::vector<T>& list) {
        SetAttribute(location, !list.empty(), sizeof(T) / sizeof(float), GL_FLOAT, 0,
                     Append(GL_ARRAY_BUFFER, end, list));
    };
    floats(Position, data.vertices);
    floats(Normal, data.normals);
    floats(Tangent, data.tangents);
    floats(VertexColor, data.colors);
    floats(Uv, data.uv);
    floats(Uv2, data.uv2);

    const bool skinned = !data.boneWeights.empty();
    const std::size_t start = Append(GL_ARRAY_BUFFER, end, data.boneWeights);
    // Indices and weights are interleaved, so both attributes share one start and step by a whole
    // BoneWeight. The indices are not normalised and reach the shader as plain floats, 7 as 7.0.
    SetAttribute(Bones, skinned, 4, GL_UNSIGNED_SHORT, sizeof(BoneWeight), start);
    SetAttribute(Weights, skinned, 4, GL_FLOAT, sizeof(BoneWeight), start + offsetof(BoneWeight, weights));
}

void GpuMesh::UploadIndices(const MeshData& data) {
    std::size_t total = 0;
    for (const auto& indices : data.subMeshes)
        total += ByteCount(indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, total, nullptr, GL_DYNAMIC_DRAW);

    // Sub-meshes of 6 and 3 indices start at bytes 0 and 24. The old starts are dropped, since a
    // new upload may have other sub-meshes.
    std::size_t end = 0;
    m_starts.clear();
    for (const auto& indices : data.subMeshes)
        m_starts.push_back(Append(GL_ELEMENT_ARRAY_BUFFER, end, indices));
}

} // namespace Engine
