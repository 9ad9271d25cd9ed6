/*
 * Tests the fur that FurDrawer draws as shells around a mesh, either as one instanced draw or from
 * the vertices a skinned renderer leaves in a buffer, and the wobble that WobbleFur feeds to the
 * fur material. The Fur fixture puts a ball before a camera of 64 by 64 pixels; SampleTail loads a
 * bent, furred tail from the sample. Most checks step a frame, take a picture and then read the
 * draw statistics or pixels, so that order matters. Several switches are static and outlast a
 * test, which is why the fixtures reset them when they end.
 */
#include "base/ScopeExit.h"
#include "engine/animation/models/SkinnedMeshRenderer.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/graphics/components/Light.h"
#include "engine/graphics/components/MeshFilter.h"
#include "engine/graphics/components/RenderSettings.h"
#include "engine/graphics/pipeline/DrawList.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/graphics/resources/BuiltIn.h"
#include "engine/graphics/shading/Material.h"
#include "engine/host/Screen.h"
#include "game/render/fur/FurDrawer.h"
#include "game/render/fur/WobbleFur.h"
#include "game/render/shadow/unique/UniqueShadowMono.h"
#include "support/Paths.h"
#include "support/engine/RenderTest.h"

#include <numbers>

using namespace Game;
using namespace Testing;

namespace {

/// A sphere of 30 pixels in the middle of the pixel camera's view, wearing the sample's fur.
class Fur : public RenderTest {
protected:
    Fur() {
        // The sample's assets are linked into the test package, so the materials load by the paths
        // they have there.
        std::filesystem::create_directory_symlink(SourcePath("sample/Assets/InBundle"),
                                                  m_package / "InBundle");
        m_fur = Resources::Package().Load<Material>("InBundle/Materials/Fur.mat");
        m_fur->SetFloat("_FurLength", 0.3f);
        m_sphere = CreatePrimitive(Primitive::Sphere);
        m_sphere->GetTransform().SetPosition({32, 32, 0});
        m_sphere->GetTransform().SetLocalScale({30, 30, 30});
        m_sphere->GetComponent<Renderer>()->SetSharedMaterial(
            Resources::Package().Load<Material>("InBundle/Materials/Lit.mat"));
        // The sphere is inactive while the drawer is added, so the drawer is first enabled with
        // its material in place.
        m_sphere->SetActive(false);
        m_drawer = m_sphere->AddComponent<FurDrawer>();
        m_drawer->material = m_fur;
        m_sphere->SetActive(true);
    }

    ~Fur() override {
        // These settings are static, so a value left by one test would reach the next. Limit 0
        // lifts the one that a test sets with 300.
        FurDrawer::EnableRendering = true;
        UniqueShadowMono::isUniqueShadowEnable = false;
        UniqueShadowMono::RemoveAllCamara();
        Graphics::LimitApiVersion(0);
    }

    /// In place of the sphere, a skinned ball of the same size whose upper half hangs from a second bone
    /// that leans it over, wearing the fur of 6 shells on either way.
    Handle<FurDrawer> AddSkinnedFur(bool useVertexBuffer) {
        m_sphere->SetActive(false);
        MeshData data = BuiltIn::GetMesh(Primitive::Sphere)->Data();
        for (Vector3& vertex : data.vertices) {
            // The weight moves from the first bone to the second over a narrow band round the
            // middle: y = -0.125 gives 1 and 0, y = 0 gives a half each, y = 0.125 gives 0 and 1.
            // It must be read before the vertex is scaled, or the band would shrink to a thirtieth
            // of its width.
            data.boneWeights.push_back({{0, 1}, {1 - Math::Clamp01(vertex.y * 4 + 0.5f), 0}});
            // The second weight is what the first leaves, so the two add up to 1.
            data.boneWeights.back().weights[1] = 1 - data.boneWeights.back().weights[0];
            vertex *= 30;
        }
        // With identity bind poses the mesh's own origin is the pivot of both bones. Top has no
        // offset from Root, so the upper half leans about the middle of the ball.
        data.bindPoses = {Matrix4x4(), Matrix4x4()};
        const auto ball = SceneObject::Create("Ball");
        Transform& root = SceneObject::Create("Root", ball->GetTransform())->GetTransform();
        root.SetPosition({32, 32, 0});
        root.SetEulerAngles({0, 0, 10});
        Transform& top = SceneObject::Create("Top", root)->GetTransform();
        top.SetLocalEulerAngles({20, 0, 25});

        // Inactive until everything is set: the drawer may change useVertexBuffer to suit the
        // device, so the wish has to be there before it is enabled.
        ball->SetActive(false);
        const auto skin = ball->AddComponent<SkinnedMeshRenderer>();
        skin->sharedMesh = Asset::Create<Mesh>(std::move(data));
        skin->bones = {&root, &top};
        skin->rootBone = root;
        skin->SetSharedMaterial(Resources::Package().Load<Material>("InBundle/Materials/Lit.mat"));
        const auto drawer = ball->AddComponent<FurDrawer>();
        drawer->material = m_fur;
        drawer->useVertexBuffer = useVertexBuffer;
        drawer->SetDrawCount(6);
        ball->SetActive(true);
        // The material is the one the sphere's drawer holds too, so this length replaces the 0.3
        // of the constructor.
        m_fur->SetFloat("_FurLength", 8);
        return drawer;
    }

    /// What a shadow camera in the pixel camera's place sees: 1 where nothing is, less where something is.
    static Image ShadowPicture() {
        const auto depth = Asset::Create<RenderTexture>(RenderTexture::Description{
            .width = 64, .height = 64, .depthBits = 16, .format = RenderTextureFormat::Depth});
        const auto camera = AddPixelCamera();
        camera->nearClipPlane = 0;
        camera->farClipPlane = 40;
        camera->clearFlags = CameraClearFlags::Depth;
        camera->targetTexture = depth;
        // Disabled, so that later pictures don't draw this camera as well; the next line renders
        // it by hand, with the passes named DepthOnly.
        camera->SetEnabled(false);
        RenderPipeline::RenderCamera(*camera, "DepthOnly");
        const auto shown = Asset::Create<RenderTexture>(64, 64, 0);
        // The blit turns depth into a colour picture, whose red channel Nearer reads.
        Graphics::Blit(*depth, *shown);
        return shown->ReadPixels();
    }

    // Counts the pixels that something covers in a ShadowPicture. The limit of 0.99 leaves room
    // for rounding in the empty ones, which read about 1.
    static int Nearer(const Image& shadow) {
        int count = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x)
                count += shadow.At(x, y).r < 0.99f;
        }
        return count;
    }

    Handle<Material> m_fur;
    Handle<SceneObject> m_sphere;
    Handle<FurDrawer> m_drawer;
    // Made by its initialiser, so the camera exists before the constructor's body builds the
    // sphere.
    Handle<Camera> m_camera = AddPixelCamera();
};

TEST_F(Fur, AllShellsAreOneInstancedDraw) {
    ASSERT_TRUE(m_fur);
    m_drawer->SetDrawCount(8);
    Step();
    const Image furred = Picture();
    // A copy, because the next picture brings new statistics.
    const Graphics::Statistics with = Graphics::Stats();
    FurDrawer::EnableRendering = false;
    Step();
    const Image bare = Picture();
    const Graphics::Statistics without = Graphics::Stats();
    EXPECT_EQ(with.drawCalls, without.drawCalls + 1);
    const int sphereTriangles =
        static_cast<int>(BuiltIn::GetMesh(Primitive::Sphere)->Data().subMeshes[0].size() / 3);
    // An index list holds three entries a triangle, and 8 shells repeat the whole sphere 8 times
    // within the one extra draw.
    EXPECT_EQ(with.triangles, without.triangles + 8 * sphereTriangles);
    int grown = 0;
    // Row 32 runs through the sphere's middle. A pixel counts if it is black without fur and
    // coloured with it, so it lies outside the bare outline.
    for (int x = 0; x < 64; ++x)
        grown += bare.At(x, 32) == Color::Black() && furred.At(x, 32) != Color::Black();
    EXPECT_GT(grown, 2) << "the fur stands out of the silhouette";
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(Fur, ShellsSpreadOverTheLengthAndDropTheObjectsScale) {
    // Shell i of n lies at (i + 1) / n of the length: 4 shells give 0.25, 0.5, 0.75 and 1, so the
    // outermost one reaches the full length. A count of 0 or below is drawn as one shell.
    for (const auto& [count, offsets] :
         {std::pair(2, std::vector<float>{0.5f, 1}), {0, {1}}, {-3, {1}}, {4, {0.25f, 0.5f, 0.75f, 1}}}) {
        m_drawer->SetDrawCount(count);
        m_drawer->Init();
        m_drawer->RenderMesh();
        ASSERT_EQ(m_drawer->offsets.size(), offsets.size()) << count;
        for (std::size_t shell = 0; shell < offsets.size(); ++shell)
            EXPECT_FLOAT_EQ(m_drawer->offsets[shell].x, offsets[shell]) << count;
    }
    // A uniform scale is taken out of the shell's matrix, so an up vector keeps length 1 at scale
    // 2. With the uneven (1, 2, 2) the matrix stays as it is and the vector has length 2. The
    // material gets the x scale in both cases.
    for (const auto& [scale, kept] : {std::pair(Vector3(2, 2, 2), false), {Vector3(1, 2, 2), true}}) {
        m_sphere->GetTransform().SetLocalScale(scale);
        m_drawer->RenderMesh();
        const Matrix4x4& shell = m_drawer->matrix4x4s.front();
        EXPECT_EQ(shell == m_sphere->GetTransform().LocalToWorld(), kept) << scale.x;
        EXPECT_NEAR(shell.MultiplyVector({0, 1, 0}).Magnitude(), kept ? 2 : 1, 1e-5f);
        EXPECT_EQ(m_fur->GetFloat("_lossyScale"), scale.x);
    }
}

TEST_F(Fur, ItsShadowKeywordFollowsTheUniqueShadow) {
    UniqueShadowMono::isUniqueShadowEnable = true;
    // Switching the drawer off and on makes it look at the shadow state afresh. The keyword needs
    // both the static flag and a registered camera.
    m_drawer->SetEnabled(false);
    m_drawer->SetEnabled(true);
    EXPECT_FALSE(m_fur->IsKeywordEnabled("_UNIQUE_SHADOW")) << "no camera registered";
    UniqueShadowMono::AddShadowCamera(m_camera);
    m_drawer->SetEnabled(false);
    EXPECT_TRUE(m_fur->IsKeywordEnabled("_UNIQUE_SHADOW"));
    UniqueShadowMono::RemoveAllCamara();
    // With this flag on, an enabled drawer would refresh the keyword each frame. It is static, so
    // it goes back to false right after the step.
    FurDrawer::IsTickShadow = true;
    Step();
    FurDrawer::IsTickShadow = false;
    EXPECT_TRUE(m_fur->IsKeywordEnabled("_UNIQUE_SHADOW")) << "a disabled drawer does not tick";
    m_drawer->SetEnabled(true);
    EXPECT_FALSE(m_fur->IsKeywordEnabled("_UNIQUE_SHADOW"));
}

TEST_F(Fur, AJoltSwingsAndDiesAwayAsADampedSine) {
    // The wobble starts on a sphere that is already far from the origin. Its first frame must take
    // that pose as the rest, not as a movement from zero.
    const auto wobble = m_sphere->AddComponent<WobbleFur>();
    wobble->mat = m_fur;
    constexpr double kFrame = 0.02;
    m_sphere->GetTransform().SetEulerAngles({0, 80, 0});
    Step(1, kFrame);
    EXPECT_EQ(wobble->wobbleAmountToAddX, 0) << "standing still away from the origin";
    EXPECT_EQ(wobble->wobbleAmountToAddZ, 0);
    wobble->SetEnabled(false);
    // A jump of 8 units while the component is off must leave no trace: enabling it takes the new
    // pose as the start.
    m_sphere->GetTransform().SetPosition({40, 32, 0});
    wobble->SetEnabled(true);
    Step(1, kFrame);
    EXPECT_EQ(wobble->wobbleAmountToAddZ, 0) << "moved while the wobble was off";
    m_sphere->GetTransform().SetPosition({40.5f, 32, 0});
    Step(1, kFrame);
    // The strength of the swing right after half a unit's move in x. From here on nothing moves,
    // so it can only die away.
    const float jolt = wobble->wobbleAmountToAddX;
    ASSERT_NE(jolt, 0);
    const float start = wobble->time;
    for (int frame = 1; frame <= 40; ++frame) {
        Step(1, kFrame);
        const float time = start + static_cast<float>(frame * kFrame);
        // Every frame multiplies what is left by 1 - 0.02 * Recovery, so after 3 frames the factor
        // is that number cubed. The sine runs on the wobble's own clock, which stood at start when
        // the jolt came.
        const float left =
            jolt * std::pow(1 - static_cast<float>(kFrame) * wobble->Recovery, static_cast<float>(frame));
        const float expected = left * std::sin(2 * std::numbers::pi_v<float> * wobble->WobbleSpeed * time);
        EXPECT_NEAR(wobble->wobbleAmountX, expected, 1e-4f) << frame;
        EXPECT_FLOAT_EQ(m_fur->GetFloat("_WobbleX"), wobble->wobbleAmountX);
    }
    // Frames of no length, where a division by the frame time would give infinity or NaN. The
    // normal frame after them shows that no such value was kept in the running amounts.
    Step(3, 0);
    EXPECT_TRUE(std::isfinite(wobble->wobbleAmountX)) << "a paused clock";
    Step(1, kFrame);
    EXPECT_TRUE(std::isfinite(wobble->wobbleAmountX));
}

TEST_F(Fur, ATurnAcrossZeroDegreesSwingsAsMuchAsTheSameTurnElsewhere) {
    const auto wobble = m_sphere->AddComponent<WobbleFur>();
    wobble->mat = m_fur;
    // Returns the swing from a single turn. The component is off while the start pose is set, so
    // the move into that pose adds nothing; the first step settles it and the second sees the
    // turn.
    const auto swingOf = [&](Vector3 from, Vector3 to) {
        wobble->SetEnabled(false);
        // The amounts build on what earlier turns left, so each measurement starts from zero.
        wobble->wobbleAmountToAddX = wobble->wobbleAmountToAddZ = 0;
        m_sphere->GetTransform().SetEulerAngles(from);
        wobble->SetEnabled(true);
        Step(1, 0.02);
        m_sphere->GetTransform().SetEulerAngles(to);
        Step(1, 0.02);
        return std::pair(wobble->wobbleAmountToAddX, wobble->wobbleAmountToAddZ);
    };
    struct Turn {
        Vector3 from, to;
    };
    // Every pair holds the same turn of one degree twice, once across zero and once around 40.
    // From 359.5 to 0.5 the raw angles differ by -359, which must count as +1.
    for (const auto& [across, elsewhere] : std::vector<std::pair<Turn, Turn>>{
             {{{0, 359.5f, 0}, {0, 0.5f, 0}}, {{0, 40, 0}, {0, 41, 0}}},
             {{{0, 0.5f, 0}, {0, 359.5f, 0}}, {{0, 41, 0}, {0, 40, 0}}},
             {{{0, 0, 359.5f}, {0, 0, 0.5f}}, {{0, 0, 40}, {0, 0, 41}}},
         }) {
        const auto [x, z] = swingOf(across.from, across.to);
        const auto [expectedX, expectedZ] = swingOf(elsewhere.from, elsewhere.to);
        // Two turns without any swing would agree as well, so the reference has to be more than
        // zero.
        ASSERT_NE(std::abs(expectedX) + std::abs(expectedZ), 0);
        EXPECT_NEAR(x, expectedX, 1e-3f) << across.from.y << " " << across.from.z;
        EXPECT_NEAR(z, expectedZ, 1e-3f) << across.from.y << " " << across.from.z;
    }
}

TEST_F(Fur, TheShellCountStaysWithinTheShadersShellsAndTheArraysFollowIt) {
    Step();
    Picture();
    const int sphereTriangles =
        static_cast<int>(BuiltIn::GetMesh(Primitive::Sphere)->Data().subMeshes[0].size() / 3);
    // Counts the shells really drawn: the triangles with fur less those without, divided by the
    // triangles of one sphere. With 32 shells the difference is 32 spheres. Each half needs its
    // own step and picture before the statistics are read.
    const auto shells = [&] {
        FurDrawer::EnableRendering = false;
        Step();
        Picture();
        const int bare = Graphics::Stats().triangles;
        FurDrawer::EnableRendering = true;
        Step();
        Picture();
        return (Graphics::Stats().triangles - bare) / sphereTriangles;
    };
    // 40 is cut to 32 with one warning, while -1 becomes 1 in silence.
    for (const auto& [count, kept, warned] : {std::tuple(40, 32, true), {3, 3, false}, {-1, 1, false}}) {
        m_log.Clear();
        m_drawer->SetDrawCount(count);
        EXPECT_EQ(m_drawer->GetDrawCount(), kept) << count;
        EXPECT_EQ(m_log.Lines(Base::LogLevel::Warning).size(), warned ? 1u : 0u) << count;
        EXPECT_EQ(std::ssize(m_drawer->matrix4x4s), kept) << count;
        EXPECT_EQ(shells(), kept) << count;
        // The offsets are looked at after shells() has drawn, the matrices already after
        // SetDrawCount.
        ASSERT_EQ(std::ssize(m_drawer->offsets), kept) << count;
        EXPECT_FLOAT_EQ(m_drawer->offsets.front().x, 1.0f / static_cast<float>(kept)) << count;
        EXPECT_FLOAT_EQ(m_drawer->offsets.back().x, 1) << count;
    }
    // The last count of the loop ended as 1, so setting 1 again changes nothing and the array must
    // stay where it was.
    const Matrix4x4* held = m_drawer->matrix4x4s.data();
    m_drawer->SetDrawCount(1);
    EXPECT_EQ(m_drawer->matrix4x4s.data(), held) << "an unchanged count keeps its arrays";
}

TEST_F(Fur, ShadowPicturesLeaveOutTheInstancedShellsWhateverPassesTheirShaderHas) {
    // Each instance is pushed outwards by its index plus one, so a shell would cover pixels if it
    // were drawn. The shader has a DepthOnly pass of its own, so an empty shadow picture can't
    // come from the lack of one.
    m_fur = Asset::Create<Material>(Asset::Create<Shader>(R"(#shader DeepFur
        #pass
        #vertex
        void main() { gl_Position = ToClip(WorldPosition() + WorldNormal() * float(InstanceIndex() + 1)); }
        #fragment
        void main() { fragColor = vec4(1); }
        #pass DepthOnly
        #vertex
        void main() { gl_Position = ToClip(WorldPosition() + WorldNormal() * float(InstanceIndex() + 1)); }
        #fragment
        void main() { fragColor = vec4(1); }
    )"));
    m_fur->enableInstancing = true;
    m_drawer->material = m_fur;
    // The sphere itself casts nothing, so any pixel counted below would belong to the fur.
    m_sphere->GetComponent<Renderer>()->castShadows = false;
    Step();
    Picture();
    // Shows that the shells do draw for a normal camera; without this, an empty shadow picture
    // would prove little.
    EXPECT_EQ(Graphics::Stats().drawCalls, 2) << "the sphere and its shells";
    EXPECT_EQ(Nearer(ShadowPicture()), 0);
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(Fur, FromTheSkinnedVerticesTheFurLooksAsInstancedAndCastsAShadow) {
    const Handle<FurDrawer> drawer = AddSkinnedFur(true);
    ASSERT_TRUE(drawer->useVertexBuffer) << "Mesa's ES 3.2";
    // The skin's own shadow is off, so what the shadow camera finds comes from the shells.
    drawer->Owner().GetComponent<Renderer>()->castShadows = false;
    Step();
    // The buffer is filled while a camera renders, after the step in which the drawer looks for
    // it. So the drawer isn't ready after the first picture, but is after the next step.
    Picture();
    EXPECT_FALSE(drawer->readyToDraw()) << "the first camera skins the vertices";
    Step();
    const Image drawn = Picture();
    ASSERT_TRUE(drawer->readyToDraw());
    // Copied before ShadowPicture renders another camera, and kept to compare with the instanced
    // way at the end.
    const Graphics::Statistics stats = Graphics::Stats();
    EXPECT_EQ(drawer->m_IndexCont, static_cast<int>(drawer->mesh->Data().subMeshes[0].size()));
    EXPECT_GT(Nearer(ShadowPicture()), 200) << "the shells cast a shadow";
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());

    drawer->SetEnabled(false);
    EXPECT_FALSE(drawer->readyToDraw()) << "the buffers are let go";
    Step();
    EXPECT_EQ(Nearer(ShadowPicture()), 0);
    // This time one step is enough, as the skin has been drawn before.
    drawer->SetEnabled(true);
    Step();
    EXPECT_TRUE(drawer->readyToDraw()) << "and taken again";

    // The first ball has to go before the second one comes, or both would be in the last picture.
    Destroy(drawer->Owner());
    Graphics::LimitApiVersion(300);
    // Under a limit of 300, fallback() returns false and the drawer below turns its own
    // useVertexBuffer off.
    EXPECT_FALSE(FurDrawer::fallback());
    const Handle<FurDrawer> instanced = AddSkinnedFur(true);
    EXPECT_FALSE(instanced->useVertexBuffer) << "a device of 3.0";
    Step(2);
    const Image baked = Picture();
    EXPECT_EQ(Graphics::Stats().drawCalls, stats.drawCalls);
    EXPECT_EQ(Graphics::Stats().triangles, stats.triangles);

    // Both ways place the same strands; rounding may move a strand's edge by a pixel here and there.
    int differing = 0, furred = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Color a = drawn.At(x, y), b = baked.At(x, y);
            // A pixel differs when any of its channels is off by more than 0.05. The count of
            // coloured pixels guards against two black pictures that agree.
            differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 0.05f;
            furred += a != Color::Black();
        }
    }
    EXPECT_LE(differing, 20) << "of 4096 pixels";
    EXPECT_GT(furred, 400);
}

TEST_F(Fur, EveryCameraOfAFrameDrawsTheFurInThatFramesPoseSkinnedOnce) {
    // A second camera drawn inside the first one's hooks, by a hook that runs before the skin's own. Both
    // draw the same picture.
    Graphics::SetAntiAliasing(1);
    const auto inner = AddPixelCamera();
    inner->targetTexture = Asset::Create<RenderTexture>(64, 64, 24);
    // Disabled, so the hook below is what draws it.
    inner->SetEnabled(false);
    using Hook = Delegate<void(Camera&)>;
    const Hook drawInner = [&](Camera& camera) {
        // Rendering the inner camera raises this same event again. The comparison lets just the
        // outer camera through, or the hook would call itself without end.
        if (&camera == m_camera.Get())
            RenderPipeline::RenderCamera(*inner);
    };
    // Added before the skinned ball exists, so it comes ahead of the hook that the skin adds.
    RenderPipeline::BeginCameraRendering() += drawInner;
    const Handle<FurDrawer> drawer = AddSkinnedFur(true);
    const auto skin = drawer->Owner().GetComponent<SkinnedMeshRenderer>();
    Transform& top = *skin->bones[1];

    // What each camera's fur is drawn from, against the pose of the moment.
    std::vector<std::pair<Camera*, float>> seen;
    using Collect = Delegate<void(Camera&, DrawList&)>;
    const Collect check = [&](Camera& camera, DrawList& draws) {
        // Shadow draws are left out, and so are cameras that come before the skin has its buffer.
        if (draws.CastersOnly() || !skin->GetVertexBuffer())
            return;
        const std::vector<float> deformed = skin->GetVertexBuffer()->GetData<float>();
        const std::vector<Vector3> world = skin->WorldVertices();
        float error = 0;
        for (std::size_t vertex = 0; vertex < world.size(); ++vertex) {
            // The buffer holds positions relative to the root bone, while WorldVertices() gives
            // the pose of the moment in world space, so those are brought into the bone's space
            // first.
            const Vector3 expected = skin->rootBone->WorldToLocal().MultiplyPoint(world[vertex]);
            // A vertex takes 10 floats in the buffer, the first three being its position: vertex 2
            // starts at float 20.
            const float* at = &deformed[vertex * 10];
            error = std::max(error, Vector3::Distance(Vector3(at[0], at[1], at[2]), expected));
        }
        seen.emplace_back(&camera, error);
    };
    RenderPipeline::CollectDraws() += check;
    // Both hooks hold references to locals of this test. Declared after them, this guard runs
    // before they are gone, also when an ASSERT leaves the test early.
    const ScopeExit removed([&] {
        RenderPipeline::BeginCameraRendering() -= drawInner;
        RenderPipeline::CollectDraws() -= check;
    });

    // A first frame fills the skin's buffer, so that in the loop below both cameras are recorded.
    Step();
    Picture();
    for (const float lean : {-30.0f, 0.0f, 35.0f}) {
        top.SetLocalEulerAngles({20, 0, lean});
        Step();
        seen.clear();
        const Image outer = Picture();
        // One dispatch for two cameras: the first to draw has the vertices skinned and the second
        // uses the same result.
        EXPECT_EQ(Graphics::Stats().dispatches, 1) << lean;
        ASSERT_EQ(seen.size(), 2u) << lean;
        // The inner camera renders within the outer one's opening hook, so it collects its draws
        // first.
        EXPECT_EQ(seen[0].first, inner.Get()) << "drawn inside the first camera's hooks";
        for (const auto& [camera, error] : seen)
            EXPECT_LT(error, 1e-3f) << lean << " " << camera->Name();
        const Image drawn = inner->targetTexture->ReadPixels();
        int differing = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x)
                differing += drawn.At(x, y) != outer.At(x, y);
        }
        EXPECT_LE(differing, 4) << lean;
    }
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(Fur, APlainMeshDrawsNoFurFromVertexBuffers) {
    // Switched off and on again, so that the drawer is enabled anew with the flag set.
    m_sphere->SetActive(false);
    m_drawer->useVertexBuffer = true;
    m_sphere->SetActive(true);
    Step(2);
    Picture();
    const int withFur = Graphics::Stats().triangles;
    m_drawer->SetEnabled(false);
    Picture();
    // A mesh without a skin has no buffer to draw from, so the triangle count is the same with the
    // drawer on as with it off.
    EXPECT_EQ(Graphics::Stats().triangles, withFur);
}

} // namespace

namespace {

/// The sample's furred tail, bent, under the sample's sun and sky, seen from the side of the angler.
class SampleTail : public RenderTest {
protected:
    SampleTail() {
        Screen::SetResolution(160, 120, false);
        std::filesystem::create_directory_symlink(SourcePath("sample/Assets"), m_package / "Assets");
        // Four bones in a chain, each 0.1 along z from its parent, with turns of 25, 25 and 20
        // degrees about y that bend the tail. The fur has 12 shells and asks for the vertex
        // buffer.
        m_package.Write("Tail.prefab", R"({"name": "Tail", "rotation": [0, 80, 0], "children": [
            {"name": "Tail1", "children": [{"name": "Tail2", "position": [0, 0, 0.1], "rotation": [0, 25, 0],
              "children": [{"name": "Tail3", "position": [0, 0, 0.1], "rotation": [10, 25, 0],
                "children": [{"name": "Tail4", "position": [0, 0, 0.1], "rotation": [0, 20, 0]}]}]}]},
            {"name": "TailFur", "components": [
              {"type": "SkinnedMeshRenderer", "mesh": "Assets/Scenery/Tail.gltf#Body",
               "materials": ["Assets/Scenery/Tail.mat"], "bones": ["#Tail1", "#Tail2", "#Tail3", "#Tail4"],
               "rootBone": "#Tail1"},
              {"type": "FurDrawer", "material": "Assets/Scenery/TailFur.mat", "DrawCount": 12,
               "useVertexBuffer": true}]}]})");
        const auto sun = SceneObject::Create("Sun")->AddComponent<Light>();
        sun->color = {1, 0.945f, 0.847f};
        sun->GetTransform().SetEulerAngles({19, 189, 0});
        RenderSettings::Current().ambientSkyColor = {0.706f, 0.769f, 0.847f};
        RenderSettings::Current().ambientGroundColor = {0.361f, 0.455f, 0.486f};
        const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->nearClipPlane = 0.05f;
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = kBlue;
        camera->GetTransform().SetEulerAngles({30, 0, 0});
        // The camera stands 0.45 back from the point it looks at, along its own forward direction,
        // so its angles must be set before this line.
        camera->GetTransform().SetPosition(Vector3(0.15f, 0, 0.05f) -
                                           camera->GetTransform().Forward() * 0.45f);
    }

    ~SampleTail() override { Graphics::LimitApiVersion(0); }

    /// A new tail with its fur, once the fur has been drawn.
    Image Furred() {
        // The tail from an earlier call stays in the scene until the caller destroys it.
        m_tail = Instantiate(Resources::Package().Load<Template>("Tail.prefab")->Root());
        Step();
        Picture();
        // The first picture fills the vertex buffer and this step lets the drawer take it up, so
        // the second picture is the one with fur in either way of drawing.
        Step();
        return Picture();
    }

    static bool Covered(const Image& picture, int x, int y) { return picture.At(x, y) != kBlue; }

    /// The mean colour of the pixels where the fur shows, those that differ from the bare tail.
    static Color FurColour(const Image& furred, const Image& bare) {
        Color sum;
        int count = 0;
        for (int y = 0; y < furred.Height(); ++y) {
            for (int x = 0; x < furred.Width(); ++x) {
                if (furred.At(x, y) != bare.At(x, y))
                    sum += furred.At(x, y), ++count;
            }
        }
        // Without a differing pixel the sum is divided by 1 instead of 0, and the caller sees a
        // colour too dark to pass for fur.
        return sum / static_cast<float>(std::max(count, 1));
    }

    /// How many pixels that one picture covers lie further than `reach` pixels from all that the other
    /// covers.
    static int Outside(const Image& one, const Image& other, int reach) {
        int outside = 0;
        for (int y = 0; y < one.Height(); ++y) {
            for (int x = 0; x < one.Width(); ++x) {
                if (!Covered(one, x, y))
                    continue;
                bool near = false;
                // Looks through a square round the pixel, 5 by 5 for a reach of 2, and stops at
                // the first covered one. Clamping keeps the search within the picture at its
                // borders.
                for (int dy = -reach; dy <= reach && !near; ++dy) {
                    for (int dx = -reach; dx <= reach && !near; ++dx) {
                        const int ox = std::clamp(x + dx, 0, one.Width() - 1);
                        const int oy = std::clamp(y + dy, 0, one.Height() - 1);
                        near = Covered(other, ox, oy);
                    }
                }
                outside += !near;
            }
        }
        return outside;
    }

    Handle<SceneObject> m_tail;
};

TEST_F(SampleTail, BothWaysDrawTheSameFurInTheSameColour) {
    const Image skinned = Furred();
    const auto drawer = m_tail->GetComponentInChildren<FurDrawer>();
    ASSERT_TRUE(drawer->useVertexBuffer && drawer->readyToDraw());
    drawer->SetEnabled(false);
    // The same tail in the same pose without fur, which serves as the base for both colours.
    const Image bare = Picture();
    Destroy(m_tail);
    Graphics::LimitApiVersion(300);
    const Image instanced = Furred();

    const Color a = FurColour(skinned, bare), b = FurColour(instanced, bare);
    EXPECT_GT(a.r + a.g + a.b, 0.5f) << "fur is drawn";
    // Each channel may differ by a tenth of the instanced value.
    for (const auto& [one, other] : {std::pair(a.r, b.r), {a.g, b.g}, {a.b, b.b}})
        EXPECT_NEAR(one, other, 0.1f * other)
            << testing::PrintToString(a) << " " << testing::PrintToString(b);
    // Outside looks one way only: fur missing from one picture shows up in one call and surplus
    // fur in the other, so both are needed.
    EXPECT_EQ(Outside(skinned, instanced, 2), 0);
    EXPECT_EQ(Outside(instanced, skinned, 2), 0);
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

} // namespace
