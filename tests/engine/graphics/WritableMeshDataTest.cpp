/*
 * Fills raw vertex and index streams by hand and applies them to a mesh, then checks the decoded
 * attributes, triangles and bounds. The layout has to be set before a stream is written, and the
 * sub-meshes before the data is applied. The second test feeds in layouts, element types and index
 * ranges that must be refused.
 */
#include "engine/graphics/resources/WritableMeshData.h"

#include "support/engine/EngineTest.h"

using namespace Engine;

namespace {

// Mirrors stream 0 byte for byte: 12 bytes of position and two halves of 2 bytes each make the
// stride of 16. A change here needs the same change in the attribute list.
struct HalfVertex {
    Vector3 position;
    std::array<Half, 2> uv;
};

} // namespace

TEST(WritableMeshData, DecodesItsStreamsIntoTheMesh) {
    for (IndexFormat format : {IndexFormat::UInt16, IndexFormat::UInt32}) {
        WritableMeshData data;
        // Each entry names the attribute, its format, its number of components and its stream.
        // Colour has stream 1 to itself, with a stride of 12.
        data.SetVertexBufferParams(3, {{VertexAttribute::Position, VertexFormat::Float32, 3, 0},
                                       {VertexAttribute::TexCoord0, VertexFormat::Float16, 2, 0},
                                       {VertexAttribute::Color, VertexFormat::Float32, 3, 1}});
        ASSERT_EQ(data.Stride(0), 16);
        ASSERT_EQ(data.Stride(1), 12);
        const auto vertices = data.GetVertexData<HalfVertex>(0);
        for (int index = 0; index < 3; ++index)
            vertices[index] = {{float(index), 0, 0}, {Half(index * 0.5f), Half(1)}};
        // Only vertex 2 gets a colour. Vertex 0 is later expected to be black, so untouched data
        // must read as zero, and the missing alpha is filled in with 1.
        data.GetVertexData<Vector3>(1)[2] = {1, 0, 0};
        data.SetIndexBufferParams(6, format);
        const std::uint32_t indices[] = {0, 1, 2, 2, 1, 0};
        // The element type has to match the index format, hence the two branches.
        for (int index = 0; index < 6; ++index) {
            if (format == IndexFormat::UInt16)
                data.GetIndexData<std::uint16_t>()[index] = static_cast<std::uint16_t>(indices[index]);
            else
                data.GetIndexData<std::uint32_t>()[index] = indices[index];
        }
        // Each sub-mesh has a first index, a count and its bounds. The second starts at index 3
        // and so decodes to 2, 1, 0. Its box spans 0 to 2 on x and lies within the first, so the
        // mesh's extents stay at 5.
        data.SetSubMeshes({{0, 3, Bounds{{0, 0, 0}, {5, 5, 5}}}, {3, 3, Bounds{{1, 0, 0}, {1, 1, 1}}}});

        Mesh mesh;
        data.ApplyTo(mesh);
        ASSERT_EQ(mesh.VertexCount(), 3);
        EXPECT_EQ(mesh.Data().vertices[2], Vector3(2, 0, 0));
        EXPECT_EQ(mesh.Data().uv[1], Vector2(0.5f, 1));
        EXPECT_EQ(mesh.Data().colors[2], Color(1, 0, 0, 1));
        EXPECT_EQ(mesh.Data().colors[0], Color(0, 0, 0, 1));
        EXPECT_EQ(mesh.Data().subMeshes.at(1), (std::vector<std::uint32_t>{2, 1, 0}));
        EXPECT_EQ(mesh.GetBounds().extents, Vector3(5, 5, 5));
    }
}

TEST(WritableMeshData, RefusesLayoutsAndIndicesThatDoNotFit) {
    WritableMeshData data;
    // Refused in turn: a negative vertex count, stream 4, a normal with four components, and the
    // same attribute twice.
    EXPECT_THROW(data.SetVertexBufferParams(-1, {}), ArgumentError);
    EXPECT_THROW(data.SetVertexBufferParams(1, {{VertexAttribute::Position, VertexFormat::Float32, 3, 4}}),
                 ArgumentError);
    EXPECT_THROW(data.SetVertexBufferParams(1, {{VertexAttribute::Normal, VertexFormat::Float32, 4, 0}}),
                 ArgumentError);
    EXPECT_THROW(data.SetVertexBufferParams(1, {{VertexAttribute::Position}, {VertexAttribute::Position}}),
                 ArgumentError);

    data.SetVertexBufferParams(1, {{VertexAttribute::Position}});
    EXPECT_THROW(data.GetVertexData<double>(0), ArgumentError);

    data.SetVertexBufferParams(2, {{VertexAttribute::Position}});
    data.SetIndexBufferParams(3, IndexFormat::UInt16);
    // With two vertices the valid indices are 0 and 1, so 2 points past the end.
    data.GetIndexData<std::uint16_t>()[2] = 2;
    Mesh mesh;
    data.SetSubMeshes({{0, 3}});
    EXPECT_THROW(data.ApplyTo(mesh), ArgumentError);
    // Three indices from position 1 would need a fourth entry, but the buffer has three.
    data.SetSubMeshes({{1, 3}});
    EXPECT_THROW(data.ApplyTo(mesh), ArgumentError);
    // A refused apply leaves the mesh as it was, here empty.
    EXPECT_EQ(mesh.VertexCount(), 0);
}
