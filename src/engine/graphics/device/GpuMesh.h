#pragma once

#include "engine/graphics/resources/GraphicsBuffer.h"
#include "engine/graphics/resources/Mesh.h"

namespace Engine {

/// A mesh on the device. The attributes' locations are those of shaders/Engine.glsl.
class GpuMesh {
public:
    /// Uploads the mesh if it has changed. The sub-mesh must exist. More than one instance, or an instanced
    /// program, is one instanced call.
    static void Draw(Mesh& mesh, int subMesh, int instances = 1, bool instanced = false);
    /// Triangles of the first `count` indices of a buffer, with no vertex attributes: the program reads its
    /// vertices from storage buffers.
    static void DrawProcedural(const GraphicsBuffer& indices, int count, int instances);

    GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

private:
    void UploadVertices(const MeshData& data);
    void UploadIndices(const MeshData& data);

    unsigned m_vertexArray = 0;
    unsigned m_vertices = 0;
    unsigned m_indices = 0;
    /// Where each sub-mesh starts, in bytes.
    std::vector<std::size_t> m_starts;
};

} // namespace Engine
