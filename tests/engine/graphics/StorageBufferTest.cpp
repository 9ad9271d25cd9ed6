/*
 * Checks storage buffers in both directions: a draw without a mesh that takes its vertices from a
 * buffer, and a compute shader that writes one. Buffers travel to the shaders in a property block,
 * under the name of the storage block. Both tests lower the API version part of the way through to
 * see that the same calls then draw nothing or throw, and the fixture lifts that limit afterwards.
 */
#include "engine/graphics/pipeline/RenderContext.h"
#include "engine/graphics/resources/BuiltIn.h"
#include "engine/graphics/shading/ComputeShader.h"
#include "engine/graphics/shading/Material.h"
#include "support/engine/RenderTest.h"

using namespace Engine;
using namespace Testing;

namespace {

/// Each vertex's x and y come from "_Points", and each instance moves 32 pixels to the right and is green
/// where the first is red.
constexpr std::string_view kShader = R"(#shader Points
    #pass
    varying vec3 vColor;
    #vertex
    layout(std430, binding = 0) readonly buffer _Points { float points[]; };
    void main() {
        int at = VertexIndex() * 2;
        vColor = InstanceIndex() == 0 ? vec3(1, 0, 0) : vec3(0, 1, 0);
        gl_Position = ToClip(vec3(points[at] + float(InstanceIndex()) * 32.0, points[at + 1], 0));
    }
    #fragment
    void main() { fragColor = vec4(vColor, 1); }
)";

class StorageBuffers : public RenderTest {
protected:
    // The limit is static and would outlast the test. Passing 0 removes it, so that the next test
    // gets the device's full version again.
    ~StorageBuffers() override { Graphics::LimitApiVersion(0); }

    template <class T>
    static std::shared_ptr<GraphicsBuffer> BufferOf(std::vector<T> values,
                                                    unsigned targets = GraphicsBuffer::Raw) {
        // Element count and stride both follow from the vector, so the buffer fits the data
        // exactly and a longer upload has to fail.
        auto buffer = std::make_shared<GraphicsBuffer>(targets, std::ssize(values), sizeof(T));
        buffer->SetData(std::span<const T>(values));
        return buffer;
    }

    /// Red and green triangles, or black where nothing was drawn.
    Image DrawTriangles(const PropertyBlock& properties) {
        const auto target = Asset::Create<RenderTexture>(64, 64, 24);
        m_camera->targetTexture = target;
        RenderContext context(*m_camera);
        context.Clear(true, kBlack);
        // No mesh is given: the index buffer supplies the vertex numbers, and the shader uses them
        // to look up "_Points".
        context.Draw({.material = m_material.Get(),
                      .properties = &properties,
                      .indexBuffer = m_indices.get(),
                      .indexCount = 3,
                      .instanceCount = 2});
        return target->ReadPixels();
    }

    Handle<Camera> m_camera = AddPixelCamera();
    Handle<Material> m_material = Asset::Create<Material>(Asset::Create<Shader>(kShader));
    // The buffer holds six indices but the draw asks for three, so only the triangle 0, 1, 2 is
    // drawn.
    std::shared_ptr<GraphicsBuffer> m_indices =
        BufferOf<std::uint32_t>({0, 1, 2, 0, 0, 0}, GraphicsBuffer::Index | GraphicsBuffer::Raw);
};

TEST_F(StorageBuffers, AProceduralDrawReadsItsVerticesFromBuffersFromVersion31) {
    EXPECT_GE(Graphics::ApiVersion(), 310) << "the newest context that the device gives";
    EXPECT_TRUE(Graphics::SupportsComputeShaders());
    EXPECT_GE(Graphics::MaxVertexStorageBuffers(), 2);

    PropertyBlock points;
    // Pairs of x and y: the corners are (2, 2), (2, 20) and (20, 2). On the slanted edge x + y is
    // 22, so (6, 6) is inside and (18, 18) is outside. The second instance shows the first point
    // at x = 6 + 32 = 38.
    points.SetBuffer("_Points", BufferOf<float>({2, 2, 2, 20, 20, 2}));
    const Image drawn = DrawTriangles(points);
    EXPECT_THAT(drawn.At(6, 6), IsColor(kRed));
    EXPECT_THAT(drawn.At(38, 6), IsColor(kGreen)) << "the second instance";
    EXPECT_THAT(drawn.At(18, 18), IsColor(kBlack));
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());

    EXPECT_THAT(DrawTriangles({}).At(6, 6), IsColor(kBlack)) << "a storage block without its buffer";
    // From here on the device counts as 3.0, without storage buffers, so the properties that drew
    // a red triangle above must leave the picture black.
    Graphics::LimitApiVersion(300);
    EXPECT_EQ(Graphics::ApiVersion(), 300);
    EXPECT_FALSE(Graphics::SupportsComputeShaders());
    EXPECT_EQ(Graphics::MaxVertexStorageBuffers(), 0);
    EXPECT_THAT(DrawTriangles(points).At(6, 6), IsColor(kBlack)) << "as a device of 3.0";
}

TEST_F(StorageBuffers, AComputePassWritesABufferAndRefusesWhatItCannotRun) {
    const auto squares = Asset::Create<ComputeShader>(R"(
        layout(local_size_x = 4) in;
        layout(std430, binding = 0) buffer _Numbers { float numbers[]; };
        uniform float _Add;
        void main() { numbers[gl_GlobalInvocationID.x] = numbers[gl_GlobalInvocationID.x] * numbers[gl_GlobalInvocationID.x] + _Add; }
    )");
    PropertyBlock values;
    values.SetBuffer("_Numbers", BufferOf<float>({1, 2, 3, 4, 5, 6, 7, 8}));
    values.SetFloat("_Add", 0.5f);
    // Two groups of four invocations cover the eight numbers, one each. The third becomes 3 * 3 +
    // 0.5 = 9.5.
    squares->Dispatch(values, 2);
    EXPECT_THAT(values.GetBuffer("_Numbers")->GetData<float>(),
                testing::ElementsAre(1.5f, 4.5f, 9.5f, 16.5f, 25.5f, 36.5f, 49.5f, 64.5f));

    EXPECT_THROW(squares->Dispatch({}, 1), ArgumentError) << "no buffer for its block";
    const auto broken =
        Asset::Create<ComputeShader>("layout(local_size_x = 1) in; void main() { nothing(); }");
    // The second attempt shows that a failed compilation is reported at each dispatch, not just
    // the first.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THROW(broken->Dispatch({}, 1), FormatError) << attempt;
    Graphics::LimitApiVersion(300);
    // The same dispatch worked above, so the version limit alone makes it throw.
    EXPECT_THROW(squares->Dispatch(values, 2), StateError);
    EXPECT_THROW(GraphicsBuffer(GraphicsBuffer::Raw, 0, 4), ArgumentError);
    // Nine floats do not fit into a buffer made for eight.
    EXPECT_THROW(values.GetBuffer("_Numbers")->SetData(std::span<const float>(std::vector<float>(9))),
                 ArgumentError);
}

} // namespace
