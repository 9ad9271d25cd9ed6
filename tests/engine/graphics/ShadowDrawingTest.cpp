/*
 * Draws into off-screen targets and reads pixels, buffers and mesh data back to check instanced
 * drawing, depth rendering through a tagged pass, lookup by tag, and skinning. The drawing tests
 * share one material whose shader colours each instance by its index and has a second pass for
 * depth. The two skinning tests share one small rig. The first checks a baked mesh against the
 * renderer's world vertices, and the second uses such a bake as the reference for the buffer that
 * a camera render fills.
 */
#include "engine/animation/models/SkinnedMeshRenderer.h"
#include "engine/graphics/pipeline/RenderContext.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/graphics/resources/BuiltIn.h"
#include "engine/graphics/shading/Material.h"
#include "support/engine/RenderTest.h"

using namespace Engine;
using namespace Testing;

namespace {

/// Red for instance 0, green for 1, blue for 2 and beyond; its second pass, tagged "DepthOnly", writes depth
/// alone.
constexpr std::string_view kShader = R"(#shader Shells
    #pass
    uniform float _Shade[3];
    varying vec3 vColor;
    #vertex
    void main() {
        int i = InstanceIndex();
        vColor = vec3(i == 0, i == 1, i >= 2) * _Shade[min(i, 2)];
        gl_Position = ToClip(WorldPosition());
    }
    #fragment
    void main() { fragColor = vec4(vColor, 1); }
    #pass DepthOnly
    #vertex
    void main() { gl_Position = ToClip(WorldPosition()); }
    #fragment
    void main() { fragColor = vec4(0); }
)";

class ShadowDrawing : public RenderTest {
protected:
    /// A triangle at x = 5 whose vertices hang from bone A, from bone B, which is turned 90 degrees and
    /// raised by 2, and from both.
    static Handle<SkinnedMeshRenderer> AddSkin() {
        MeshData data;
        data.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
        data.normals.assign(3, {0, 0, -1});
        data.tangents.assign(3, {1, 0, 0, -1});
        data.uv = {{0, 0}, {0, 1}, {1, 0}};
        // Each entry pairs bone indices with weights: vertex 0 follows bone 0 alone, vertex 1
        // takes half from each bone, and vertex 2 follows bone 1 alone.
        data.boneWeights = {{{0, 1}, {1, 0}}, {{0, 1}, {0.5f, 0.5f}}, {{1}, {1}}};
        // One bind pose per bone. As both are identity, a bone's own turn shows directly in the
        // result: 90 degrees about y takes the normal (0, 0, -1) to (-1, 0, 0).
        data.bindPoses = {Matrix4x4(), Matrix4x4()};
        data.subMeshes = {{0, 1, 2}};
        const auto renderer = SceneObject::Create("Skin")->AddComponent<SkinnedMeshRenderer>();
        renderer->GetTransform().SetPosition({5, 0, 0});
        renderer->sharedMesh = Asset::Create<Mesh>(data);
        Transform& a = SceneObject::Create("A")->GetTransform();
        Transform& b = SceneObject::Create("B")->GetTransform();
        b.SetPosition({0, 2, 0});
        b.SetEulerAngles({0, 90, 0});
        // The order must match the indices in the weights. The buffer test also relies on it when
        // it reaches B as bones[1].
        renderer->bones = {&a, &b};
        return renderer;
    }

    Handle<Material> m_material = Asset::Create<Material>(Asset::Create<Shader>(kShader));
};

TEST_F(ShadowDrawing, AnInstancedDrawPlacesEachInstanceInOneCall) {
    // The uniform is a plain float array, so only x of each vector counts. Instance 1 gets 0.5,
    // which turns its green into (0, 0.5, 0).
    m_material->Set("_Shade", std::vector<Vector4>{{1, 0, 0, 0}, {0.5f, 0, 0, 0}, {1, 0, 0, 0}});
    // The quads are 8 pixels wide and 20 apart, so pixel (20, 20) lies in the gap between the
    // first two and must keep the clear colour.
    const std::vector<Matrix4x4> places{Matrix4x4::TRS({10, 10, 0}, {}, {8, 8, 1}),
                                        Matrix4x4::TRS({30, 30, 0}, {}, {8, 8, 1}),
                                        Matrix4x4::TRS({50, 50, 0}, {}, {8, 8, 1})};
    const auto target = Asset::Create<RenderTexture>(64, 64, 24);
    const auto camera = AddPixelCamera();
    camera->targetTexture = target;
    {
        RenderContext context(*camera);
        context.Clear(true, kBlack);
        // The counters are static and are zeroed after the clear, so that only the draw below is
        // counted.
        Graphics::Stats() = {};
        context.Draw({.mesh = BuiltIn::GetMesh(Primitive::Quad).Get(),
                      .material = m_material.Get(),
                      .instances = places});
    }
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
    // Three instances of a quad with two triangles each give 6, although they went out in one
    // call.
    EXPECT_EQ(Graphics::Stats().triangles, 6);
    const Image picture = target->ReadPixels();
    EXPECT_THAT(picture.At(10, 10), IsColor(kRed));
    EXPECT_THAT(picture.At(30, 30), IsColor({0, 0.5f, 0}));
    EXPECT_THAT(picture.At(50, 50), IsColor(kBlue));
    EXPECT_THAT(picture.At(20, 20), IsColor(kBlack));
}

TEST_F(ShadowDrawing, AShadowCameraDrawsTheDepthOfCastersOnlyIntoATextureThatShadersRead) {
    // Passes are numbered in the order of the source, so the untagged one is 0 and "DepthOnly" is
    // 1. An unknown tag gives -1.
    EXPECT_EQ(m_material->GetShader()->FindPass("DepthOnly"), 1);
    EXPECT_EQ(m_material->GetShader()->FindPass("Outline"), -1);
    const auto caster = AddSquare({20, 32, 0}, 16, kWhite);
    caster->SetSharedMaterial(m_material);
    const auto bystander = AddSquare({44, 32, 10}, 16, kWhite);
    bystander->SetSharedMaterial(m_material);
    // This square has the depth pass and is left out by this flag alone, while the next one casts
    // but its shader lacks the pass. Were this one drawn, 10 units behind the caster, it would
    // read about 0.5 and not 1.
    bystander->castShadows = false;
    AddSquare({32, 56, 0}, 8, kWhite, "Engine/Unlit");

    const auto depth = Asset::Create<RenderTexture>(RenderTexture::Description{
        .width = 64, .height = 64, .depthBits = 16, .format = RenderTextureFormat::Depth});
    const auto camera = AddPixelCamera();
    // With the near plane at 0 and the far plane at 40, depth grows evenly with distance. The
    // caster reads 0.25, which puts it 10 units from the camera.
    camera->nearClipPlane = 0;
    camera->farClipPlane = 40;
    // Pixels that no caster covers keep the cleared depth of 1, which is what the two squares left
    // out must show.
    camera->clearFlags = CameraClearFlags::Depth;
    camera->targetTexture = depth;
    int hooks = 0;
    {
        // Counts calls while the tagged render runs. The count must stay 0, as a render with a
        // pass tag does not raise this event. The connection ends with the block, before the
        // captured counter goes away.
        const ScopedConnection hook = RenderPipeline::BeginCameraRendering().Add([&](Camera&) { ++hooks; });
        RenderPipeline::RenderCamera(*camera, "DepthOnly");
    }
    EXPECT_EQ(hooks, 0);

    const auto shown = Asset::Create<RenderTexture>(64, 64, 0);
    // The blit samples the depth texture in a shader, which proves that it can be read there, and
    // leaves the depth in the red channel of a colour target.
    Graphics::Blit(*depth, *shown);
    const Image picture = shown->ReadPixels();
    EXPECT_NEAR(picture.At(20, 32).r, 0.25f, 0.01f) << "the caster, a quarter of the way to the far plane";
    EXPECT_NEAR(picture.At(44, 32).r, 1, 0.01f) << "a renderer that casts no shadow";
    EXPECT_NEAR(picture.At(32, 56).r, 1, 0.01f) << "a material without the pass";
}

TEST_F(ShadowDrawing, TaggedObjectsAreFoundInHierarchyOrderWhileActive) {
    const auto first = SceneObject::Create("First");
    const auto parent = SceneObject::Create("Parent");
    const auto child = SceneObject::Create("Child", parent->GetTransform());
    const auto hidden = SceneObject::Create("Hidden");
    // The parent stays untagged, so the search has to go down through it to reach the child.
    for (const auto& object : {first, child, hidden})
        object->SetTag("Caster");
    hidden->SetActive(false);
    const std::vector<Handle<SceneObject>> found = SceneObject::FindAllWithTag("Caster");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], first);
    EXPECT_EQ(found[1], child);
    // The child is still active itself, but an inactive parent takes it out of the search, which
    // leaves "First" alone.
    parent->SetActive(false);
    EXPECT_EQ(SceneObject::FindAllWithTag("Caster").size(), 1u);
    EXPECT_TRUE(SceneObject::FindAllWithTag("Nothing").empty());
}

TEST_F(ShadowDrawing, ABakedSkinHoldsThePoseInTheRenderersOwnSpace) {
    const auto renderer = AddSkin();
    const MeshData& data = renderer->sharedMesh->Data();

    const auto baked = Asset::Create<Mesh>(MeshData());
    renderer->BakeMesh(*baked);
    const std::vector<Vector3> world = renderer->WorldVertices();
    ASSERT_EQ(baked->Data().vertices.size(), 3u);
    for (std::size_t vertex = 0; vertex < 3; ++vertex) {
        // World positions are brought back into the renderer's space. The renderer sits at x = 5,
        // so a bake left in world space would be off by 5.
        const Vector3 expected = renderer->GetTransform().WorldToLocal().MultiplyPoint(world[vertex]);
        EXPECT_NEAR(Vector3::Distance(baked->Data().vertices[vertex], expected), 0, 1e-5f) << vertex;
    }
    EXPECT_NEAR(Vector3::Distance(baked->Data().normals[2], {-1, 0, 0}), 0, 1e-5f) << "turned with bone B";
    // The pose is already in the vertices, so the bake carries no weights, while texture
    // coordinates and triangles pass through unchanged.
    EXPECT_TRUE(baked->Data().boneWeights.empty());
    EXPECT_EQ(baked->Data().uv, data.uv);
    EXPECT_EQ(baked->Data().subMeshes, data.subMeshes);
}

TEST_F(ShadowDrawing, ACameraSkinsAMeshIntoABufferInTheRootBonesSpace) {
    AddPixelCamera();
    const auto renderer = AddSkin();
    Transform& root = SceneObject::Create("Root")->GetTransform();
    root.SetPosition({1, 2, 3});
    root.SetEulerAngles({0, 0, 30});
    // The root is both moved and turned, so vertices left in world space or in the renderer's
    // space would fail the comparison below.
    renderer->rootBone = root;

    Picture();
    EXPECT_FALSE(renderer->GetVertexBuffer()) << "nobody asked for the skinned vertices";
    // The flag alone creates nothing: the buffer appears with the next rendered picture.
    renderer->vertexBufferTarget |= GraphicsBuffer::Raw;
    Picture();
    ASSERT_TRUE(renderer->GetVertexBuffer());
    const std::vector<float> deformed = renderer->GetVertexBuffer()->GetData<float>();
    // Ten floats per vertex: position in 0 to 2, normal in 3 to 5, tangent in 6 to 9. Three
    // vertices make 30.
    ASSERT_EQ(deformed.size(), 30u);

    const auto baked = Asset::Create<Mesh>(MeshData());
    renderer->BakeMesh(*baked);
    // Read from right to left: the renderer's space to the world, then the world to the root
    // bone's space.
    const Matrix4x4 toRoot = root.WorldToLocal() * renderer->GetTransform().LocalToWorld();
    for (std::size_t vertex = 0; vertex < 3; ++vertex) {
        const float* at = &deformed[vertex * 10];
        const Vector3 position(at[0], at[1], at[2]), normal(at[3], at[4], at[5]),
            tangent(at[6], at[7], at[8]);
        const Vector3 expected = toRoot.MultiplyPoint(baked->Data().vertices[vertex]);
        EXPECT_NEAR(Vector3::Distance(position, expected), 0, 1e-4f) << vertex;
        // Directions leave out the translation. Neither transform is scaled, so the normal needs
        // no other matrix and keeps its length.
        const Vector3 turned = toRoot.MultiplyVector(baked->Data().normals[vertex]);
        EXPECT_NEAR(Vector3::Distance(normal, turned), 0, 1e-4f) << vertex;
        EXPECT_NEAR(tangent.Magnitude(), 1, 1e-4f) << vertex;
        EXPECT_EQ(at[9], -1) << vertex;
    }

    renderer->bones[1]->SetEulerAngles({0, 0, 0});
    Picture();
    // Float 23 is the x of vertex 2's normal. It was about -0.87 while B was turned by 90 degrees.
    // With B straight the normal lies along z, which the root's turn about z leaves alone, so x
    // must be 0.
    EXPECT_NEAR(renderer->GetVertexBuffer()->GetData<float>()[20 + 3], 0, 1e-4f) << "skinned anew";
}

} // namespace
