/*
 * Renders small scenes and reads slice data to check two shadow techniques, one texture fitted to
 * one object and an atlas shared by tagged objects, plus a blit that follows the atlas's switch.
 * The picture tests take an image with shadows off, switch one kind on, and compare the pixels
 * with a shadow worked out by casting rays at the same cube. The slice tests register objects, set
 * up the atlas and then update the slices, in that order. The switches and the shadow camera are
 * static state, so fixtures that use them put them back when they end.
 */
#include "engine/assets/Resources.h"
#include "engine/graphics/components/Light.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/graphics/pipeline/RendererData.h"
#include "engine/graphics/resources/BuiltIn.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/graphics/shading/Material.h"
#include "engine/host/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/render/shadow/atlas/PerObjectShadowHelper.h"
#include "game/render/shadow/atlas/PerObjectShadowImpl.h"
#include "game/render/shadow/atlas/PerObjectShadowRendererFeature.h"
#include "game/render/shadow/atlas/PerObjectShadowUtil.h"
#include "game/render/shadow/unique/UniqueShadowMono.h"
#include "support/Paths.h"
#include "support/engine/RenderTest.h"

using namespace Game;
using namespace Testing;

namespace {

// The fixture's renderer config repeats these angles as text, and the prediction casts its rays
// with them. Change one without the other and the atlas shadow falls where the rays do not expect
// it.
constexpr Vector3 kLightAngles{40, -70, 0};
constexpr int kSide = 96;
// Centre and half sizes: the cube spans 0.7 to 1.7 in y, so a ray leaving the ground starts
// outside it.
constexpr Bounds kCube{{0, 1.2f, 0}, {0.5f, 0.5f, 0.5f}};

float Brightness(Color color) {
    return (color.r + color.g + color.b) / 3;
}

/// Where a ray enters the box, and the outward normal of the face it enters by.
struct Hit {
    Vector3 point, normal;
};

// Cuts the ray with the box's three pairs of parallel faces and keeps the stretch that lies
// between all of them. Straight down from (0, 5, 0) onto kCube, x and z are parallel and pass, y
// gives 3.3 to 4.3, so the hit is at y = 1.7 with the normal (0, 1, 0). Starting at 0 leaves out a
// box behind the origin; an origin inside the box gives a hit at distance 0 with no face chosen.
std::optional<Hit> Enters(const Ray& ray, const Bounds& box) {
    float nearest = 0, farthest = 1e9f;
    Vector3 normal;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = (&ray.origin.x)[axis], direction = (&ray.direction.x)[axis];
        const float low = (&box.center.x)[axis] - (&box.extents.x)[axis];
        const float high = (&box.center.x)[axis] + (&box.extents.x)[axis];
        // Such a ray stays between the two faces, or outside them, along its whole length, so the
        // origin decides and the division by almost zero is avoided.
        if (std::abs(direction) < 1e-6f) {
            if (origin < low || origin > high)
                return std::nullopt;
            continue;
        }
        float enter = (low - origin) / direction, leave = (high - origin) / direction;
        // A ray with a negative direction meets the high face first: going down from 5, y = 0.7
        // comes at 4.3 and y = 1.7 at 3.3.
        if (enter > leave)
            std::swap(enter, leave);
        // The box is entered where the last pair of faces is entered, so a later entry replaces
        // the normal along with the distance. The face looks against the ray, hence the opposite
        // sign.
        if (enter > nearest) {
            nearest = enter;
            normal = Vector3();
            (&normal.x)[axis] = direction > 0 ? -1.0f : 1.0f;
        }
        farthest = std::min(farthest, leave);
    }
    if (nearest > farthest)
        return std::nullopt;
    return Hit{ray.At(nearest), normal};
}

/// Whether a ray meets the box.
bool Meets(const Ray& ray, const Bounds& box) {
    return Enters(ray, box).has_value();
}

/// A white cube over a white ground under one sun, seen from above and in front, with the sample's lit shader
/// and the shadow features in the renderer.
class Shadows : public RenderTest {
protected:
    // The linked directories and the written config have to be in place before the loads that read
    // them. Both techniques are installed from the start, so a test turns shadows on by the
    // switches alone.
    Shadows() {
        Screen::SetResolution(kSide, kSide, false);
        std::filesystem::create_directory_symlink(SourcePath("sample/Assets/InBundle/Shaders"),
                                                  m_package / "Shaders");
        std::filesystem::create_directory_symlink(SourcePath("sample/package/Rendering"),
                                                  m_package / "Rendering");
        m_package.Write("Config/test.renderer", R"({"features": [
            {"type": "UniqueShadowFeature"},
            {"type": "PerObjectShadowRendererFeature", "perObjectShadowSettings": {"usePass": 1, "eulerAngles": [40, -70, 0]}},
            {"type": "PerObjectShadowResolveRendererFeature",
             "perObjectShadowResolveSettings": {"resolveMat": "../Rendering/PerObjectShadow.mat"}}]})");
        m_renderer = Resources::Package().Load<RendererData>("Config/test.renderer");
        RenderPipeline::SetRenderer(m_renderer);

        SceneObject::Create("Sun")->AddComponent<Light>()->GetTransform().SetEulerAngles(kLightAngles);
        m_camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        m_camera->GetTransform().SetPosition({0, 5, -3.5f});
        m_camera->GetTransform().SetEulerAngles({55, 0, 0});
        m_camera->clearFlags = CameraClearFlags::SolidColor;
        m_camera->requiresDepthTexture = true;
        m_camera->Owner().SetTag("MainCamera");
        m_lit = Asset::Create<Material>(Resources::Package().Load<Shader>("Shaders/Lit.shader"));
        m_lit->SetFloat("_Rim", 0);
        m_lit->SetMainColor({0.6f, 0.6f, 0.6f});
        const auto ground = CreatePrimitive(Primitive::Plane);
        ground->GetComponent<Renderer>()->SetSharedMaterial(m_lit);
        m_cube = CreatePrimitive(Primitive::Cube);
        m_cube->GetTransform().SetPosition(kCube.center);
        m_cube->GetComponent<Renderer>()->SetSharedMaterial(m_lit);
        RenderPipeline::BeginCameraRendering() += {this, &Shadows::CountHook};
    }

    ~Shadows() override {
        // Taken off with the same object and method that were added; left in place, the event
        // would call into a destroyed fixture.
        RenderPipeline::BeginCameraRendering() -= {this, &Shadows::CountHook};
        // Static switches outlive the fixture and would show in the next test's pictures.
        PerObjectShadowUtil::SetShadowEnable(false);
        UniqueShadowMono::isUniqueShadowEnable = false;
        UniqueShadowMono::RemoveAllCamara();
    }

    void CountHook(Camera&) { ++m_hooks; }

    /// Whether the ground's point under a pixel has the cube between it and the sun; nullopt off the ground
    /// and near the shadow's edge. A point on a face of the cube that the sun lights is never in shadow;
    /// the faces turned away are left out.
    std::optional<bool> PredictedShadow(int x, int y) const {
        // The light shines along its forward axis, so the way to the sun is the reverse, about
        // (0.72, 0.64, -0.26) for these angles.
        const Vector3 toSun = -(Quaternion::Euler(kLightAngles) * Vector3::Forward());
        const auto at = [&](float px, float py) -> std::optional<bool> {
            const Ray view = m_camera->ScreenPointToRay({px, py});
            if (const std::optional<Hit> onCube = Enters(view, kCube)) {
                // The +x face scores 0.72, the top 0.64 and the -z face 0.26, so these three count
                // as lit. The opposite faces are negative and give no prediction.
                if (Vector3::Dot(onCube->normal, toSun) > 0.2f)
                    return false;
                return std::nullopt;
            }
            if (view.direction.y >= 0)
                return std::nullopt;
            // Solves for y = 0: from a height of 5 with a direction of -0.8 in y, the ground lies
            // 6.25 along the ray.
            const Vector3 ground = view.At(-view.origin.y / view.direction.y);
            if (std::abs(ground.x) > 4.5f || std::abs(ground.z) > 4.5f)
                return std::nullopt;
            return Meets({ground, toSun}, kCube);
        };
        const std::optional<bool> centre = at(x + 0.5f, y + 0.5f);
        // Filtering blurs the shadow's border over some pixels, so points two pixels away on four
        // sides must give the same answer. A neighbour with no prediction differs from both true
        // and false and drops the pixel too.
        for (const auto& [dx, dy] : {std::pair(-2, 0), {2, 0}, {0, -2}, {0, 2}}) {
            if (at(x + 0.5f + dx, y + 0.5f + dy) != centre)
                return std::nullopt;
        }
        return centre;
    }

    /// Counts the pixels that match the prediction, and fails for those that do not. A lit pixel may take a
    /// stray filter tap, though never the stripes of a caster shadowing its own lit face.
    void ExpectShadowAsPredicted(const Image& without, const Image& with) {
        int shadowed = 0, lit = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const std::optional<bool> predicted = PredictedShadow(x, y);
                const float before = Brightness(without.At(x, y)), after = Brightness(with.At(x, y));
                if (!predicted)
                    continue;
                if (*predicted) {
                    // A shadowed pixel has to lose more than 15 per cent: from 0.6 it must fall
                    // below 0.51.
                    EXPECT_LT(after, before * 0.85f) << x << ", " << y;
                    ++shadowed;
                } else {
                    EXPECT_NEAR(after, before, 0.03f) << x << ", " << y;
                    ++lit;
                }
            }
        }
        // Keeps the comparison from passing empty: if the camera or the prediction went astray,
        // most of the 9216 pixels could be skipped without a failure above.
        EXPECT_GT(shadowed, 40);
        EXPECT_GT(lit, 400);
    }

    // The step comes first, so a component or switch changed just before the call has had a frame
    // by the time the picture is taken.
    Image Frame() {
        Step();
        return Picture();
    }

    Handle<RendererData> m_renderer;
    Handle<Camera> m_camera;
    Handle<Material> m_lit;
    Handle<SceneObject> m_cube;
    // Set to 0 right before the frame to be measured, since earlier frames raise the event too.
    int m_hooks = 0;
};

TEST_F(Shadows, OffTheyLeaveThePictureAsWithoutTheFeatures) {
    m_cube->AddComponent<UniqueShadowMono>();
    m_cube->SetTag("PerObjectShadow");
    SceneObject::Create("Helper")->AddComponent<PerObjectShadowHelper>();
    const Image off = Frame();
    // This takes the features out of the pipeline. Equal bytes show that, while switched off, they
    // leave no trace even with a component, a tag and a helper ready.
    RenderPipeline::SetRenderer(nullptr);
    EXPECT_EQ(Frame().Bytes(), off.Bytes());
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(Shadows, TheUniqueShadowFallsWhereTheCubeHidesTheSun) {
    const Image without = Frame();
    const auto shadow = m_cube->AddComponent<UniqueShadowMono>();
    EXPECT_TRUE(shadow->OwnsShadowCamera());
    EXPECT_EQ(Frame().Bytes(), without.Bytes()) << "the switch is off";
    UniqueShadowMono::isUniqueShadowEnable = true;
    m_hooks = 0;
    const Image with = Frame();
    // The shadow texture is drawn by a second camera; if that raised the event as well, listeners
    // would run twice in a frame.
    EXPECT_EQ(m_hooks, 1) << "only the main camera raises the hook";
    ExpectShadowAsPredicted(without, with);
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(Shadows, ThePerObjectShadowFallsWhereTheCubeHidesTheSun) {
    const auto other = CreatePrimitive(Primitive::Sphere);
    // Out of the camera's view and first among the siblings, the sphere is registered before the
    // cube and holds slice 0.
    other->GetTransform().SetPosition({0, 30, 40});
    other->GetTransform().SetSiblingIndex(0);
    other->SetTag("PerObjectShadow");
    const Image without = Frame();
    m_cube->SetTag("PerObjectShadow");
    const auto helper = SceneObject::Create("Helper")->AddComponent<PerObjectShadowHelper>();
    EXPECT_EQ(Frame().Bytes(), without.Bytes()) << "the switch is off";
    ASSERT_TRUE(helper->Impl);
    EXPECT_EQ(helper->Impl->SliceDataList[1].gameObject, m_cube) << "registered while off";
    PerObjectShadowUtil::SetShadowEnable(true);
    m_hooks = 0;
    const Image with = Frame();
    EXPECT_EQ(m_hooks, 1);
    // The cube is entry 1 of the slice list but the one valid slice, so drawing must go by its
    // place among valid slices, not by its list index.
    ExpectShadowAsPredicted(without, with);
    EXPECT_EQ(helper->Impl->ValidSliceCount(), 1) << "the sphere out of sight takes no room";
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

} // namespace

namespace {

/// Slices seen by a camera whose viewport spans 64 by 64 world units around (32, 32), lit straight along +z.
class Slices : public RenderTest {
protected:
    Slices() {
        m_settings.lightDirectionFrom = LightDirectionFrom::MainDirectionalLight;
        // An object outside the view thus keeps a slice, which lets the size test measure one that
        // covers none of the screen.
        m_settings.frustumCulling = false;
    }

    Handle<SceneObject> Box(Vector3 centre, Vector3 size) {
        const auto box = CreatePrimitive(Primitive::Cube);
        box->GetTransform().SetPosition(centre);
        box->GetTransform().SetLocalScale(size);
        return box;
    }

    int LongSide(const SliceData& slice) const {
        return std::max(slice.sliceDataPerFrame.sliceResolution.x, slice.sliceDataPerFrame.sliceResolution.y);
    }

    PerObjectShadowSettings m_settings;
    Handle<Camera> m_camera = AddPixelCamera();
};

TEST_F(Slices, TakeTheirSizeFromTheScreenTheyCover) {
    // Coverage is a share of the 64 by 64 view: 0.1 asks for a square with a side of √0.1 × 64,
    // about 20.2. The box off the screen stands for no coverage and still gets 128. At 0.5 the
    // side is 512, and the larger boxes of the next test get no more.
    for (const auto& [coverage, side] : {std::pair(0.0f, 128), {0.1f, 384}, {0.5f, 512}}) {
        PerObjectShadowImpl impl(m_settings);
        const float along = std::sqrt(coverage) * 64;
        impl.RegisterGameObject(coverage > 0 ? Box({32, 32, 0}, {along, along, 4})
                                             : Box({500, 500, 0}, {4, 4, 4}));
        impl.SetupAtlasProperty();
        impl.UpdateSliceData(*m_camera);
        EXPECT_EQ(impl.SliceDataList[0].sliceDataPerFrame.sliceResolution, (Int2{side, side})) << coverage;
    }
    PerObjectShadowImpl impl(m_settings);
    // Seen along +z the box shows 10 by 20, so its slice is half as wide as it is high.
    impl.RegisterGameObject(Box({32, 32, 0}, {10, 20, 4}));
    impl.SetupAtlasProperty();
    impl.UpdateSliceData(*m_camera);
    EXPECT_EQ(impl.AtlasResolution, (Int2{2048, 512}));
    EXPECT_EQ(impl.TexelSize(), Vector2(1.0f / 2048, 1.0f / 512));
    const Int2 tall = impl.SliceDataList[0].sliceDataPerFrame.sliceResolution;
    EXPECT_EQ(tall.x * 2, tall.y) << "a tall object keeps its resolution on y";
}

TEST_F(Slices, StayWithinTheAtlasWhateverTheScale) {
    // The scale is limited at both ends: 3 gives the same 512 as 1, while 0 and -2 end at one
    // pixel, so a side does not become zero or negative.
    for (const auto& [scale, side] :
         {std::pair(1.0f, 512), {3.0f, 512}, {0.5f, 256}, {0.0f, 1}, {-2.0f, 1}}) {
        m_settings.globalResScaleFactor = scale;
        PerObjectShadowImpl impl(m_settings);
        impl.RegisterGameObject(Box({32, 32, 0}, {60, 60, 4}));
        impl.RegisterGameObject(Box({32, 32, 5}, {60, 60, 4}));
        impl.SetupAtlasProperty();
        impl.UpdateSliceData(*m_camera);
        EXPECT_EQ(LongSide(impl.SliceDataList[0]), side) << scale;
        // The second slice lies to the right of the first, so it is the one that could run past
        // the atlas's edge.
        EXPECT_LE(impl.SliceDataList[1].sliceDataPerFrame.sliceOffset.x + LongSide(impl.SliceDataList[1]),
                  impl.AtlasResolution.x)
            << scale;
    }
}

TEST_F(Slices, MapPointsOfTheirObjectIntoTheirOwnRectangle) {
    m_settings.lightDirectionFrom = LightDirectionFrom::EulerAngles;
    m_settings.frustumCulling = true;
    PerObjectShadowImpl impl(m_settings);
    const auto first = Box({20, 20, 0}, {6, 6, 6});
    // Registered between the two visible boxes, so a gap in the atlas or a shifted index would
    // show in the box after it.
    const auto hidden = Box({-400, 0, 0}, {2, 2, 2});
    const auto second = Box({44, 40, 3}, {4, 8, 2});
    for (const auto& object : {first, hidden, second})
        impl.RegisterGameObject(object);
    impl.SetupAtlasProperty();
    impl.UpdateSliceData(*m_camera);
    EXPECT_TRUE(impl.SliceDataList[1].sliceDataPerFrame.disabled);
    ASSERT_EQ(impl.ValidSliceCount(), 2);
    EXPECT_EQ(impl.SliceDataList[2].sliceDataPerFrame.sliceOffset.x,
              impl.SliceDataList[0].sliceDataPerFrame.sliceResolution.x)
        << "the culled slice takes no room";

    const std::vector<Matrix4x4>& toAtlas = impl.WorldToAtlasUVMatrixArray();
    const std::vector<Vector4>& rectangles = impl.SliceUVOffsetExtendArray();
    ASSERT_EQ(toAtlas.size(), 2u);
    // These arrays hold the valid slices alone: second is entry 2 of the slice list but entry 1
    // here.
    const std::pair<Handle<SceneObject>, int> drawn[] = {{first, 0}, {second, 1}};
    for (const auto& [object, index] : drawn) {
        const Bounds bounds = object->GetComponent<Renderer>()->WorldBounds();
        // Shares of the half size, measured from the centre. 0.9 stays short of the surface, where
        // rounding could break the strict comparisons below.
        for (const Vector3 share : {Vector3(), Vector3(0.9f, 0.9f, 0.9f), Vector3(-0.9f, 0.5f, -0.9f)}) {
            const Vector3 uv =
                toAtlas[index].MultiplyPoint(bounds.center + Vector3::Scale(bounds.extents, share));
            // x and y are the rectangle's corner, z and w its width and height, in the same
            // coordinates as uv.
            const Vector4 rect = rectangles[index];
            EXPECT_GT(uv.x, rect.x) << index;
            EXPECT_LT(uv.x, rect.x + rect.z) << index;
            EXPECT_GT(uv.y, rect.y) << index;
            EXPECT_LT(uv.y, rect.y + rect.w) << index;
            EXPECT_GT(uv.z, -1) << index;
            EXPECT_LT(uv.z, 1) << index;
        }
    }
}

TEST_F(Slices, SkipOnlyObjectsThatShowTheLightNoAreaAndRenderersThatAreGone) {
    PerObjectShadowImpl impl(m_settings);
    // The light runs along +z: the plane lies flat and shows it an edge, while the quad stands
    // upright and shows its whole face although it has no depth. The empty object has no renderer
    // to take bounds from.
    const auto empty = SceneObject::Create("Empty");
    const auto edgeOn = CreatePrimitive(Primitive::Plane);
    const auto pair = Box({32, 32, 0}, {4, 4, 4});
    Box({36, 32, 0}, {4, 4, 4})->GetTransform().SetParent(pair->GetTransform());
    const auto facing = CreatePrimitive(Primitive::Quad);
    facing->GetTransform().SetPosition({20, 20, 0});
    facing->GetTransform().SetLocalScale({10, 10, 1});
    for (const auto& object : {empty, edgeOn, pair, facing})
        impl.RegisterGameObject(object);
    // Destroyed after registration, so the update meets a renderer that has gone since. The child
    // box is left, and the pair must still cast.
    DestroyImmediate(pair->GetComponent<Renderer>());
    impl.SetupAtlasProperty();
    impl.UpdateSliceData(*m_camera);
    EXPECT_FALSE(impl.SliceDataList[0].ShouldRender());
    EXPECT_FALSE(impl.SliceDataList[1].ShouldRender());
    EXPECT_TRUE(impl.SliceDataList[2].ShouldRender());
    EXPECT_EQ(impl.SliceDataList[2].sliceDataPerFrame.sliceOffset.x, 0);
    EXPECT_TRUE(impl.SliceDataList[3].ShouldRender()) << "a card facing the light casts";
    ASSERT_EQ(impl.FrustumLocalToWorldMatrixArray().size(), 2u);
    // Bounds with no depth invite a division by zero, and one infinity or NaN would spoil the
    // whole transform.
    for (const Matrix4x4& volume : impl.FrustumLocalToWorldMatrixArray()) {
        for (float value : volume.values)
            EXPECT_TRUE(std::isfinite(value));
    }
    // The card is entry 3 of the slice list and entry 1 among the valid slices, after the pair.
    const Vector3 cardCentre = impl.WorldToAtlasUVMatrixArray()[1].MultiplyPoint({20, 20, 0});
    EXPECT_GT(cardCentre.z, -1);
    EXPECT_LT(cardCentre.z, 1) << "the card lies within its thin depth range";
    EXPECT_THROW(impl.RegisterGameObject(nullptr), NullError);

    // An impl that has already updated once must notice the changed setting and throw, so the
    // settings are not fixed when it is made.
    m_settings.sliceMinResolution = SliceResolution::_1024;
    EXPECT_THROW(impl.UpdateSliceData(*m_camera), StateError);
}

/// A unique shadow on a cube under a sun.
class UniqueShadow : public RenderTest {
protected:
    UniqueShadow() {
        SceneObject::Create("Sun")->AddComponent<Light>()->GetTransform().SetEulerAngles({50, -30, 0});
    }

    ~UniqueShadow() override {
        // Both are static: a switch left on or a camera left in the list would carry over into the
        // next test.
        UniqueShadowMono::isUniqueShadowEnable = false;
        UniqueShadowMono::RemoveAllCamara();
    }

    Handle<UniqueShadowMono> Add(Vector3 centre) {
        const auto cube = CreatePrimitive(Primitive::Cube);
        cube->GetTransform().SetPosition(centre);
        return cube->AddComponent<UniqueShadowMono>();
    }

    // Tells whether the object samples its shadow texture, read from the first of the component's
    // material instances. The list must not be empty.
    static bool KeywordOn(const UniqueShadowMono& shadow) {
        return shadow.m_MaterialInstances.front()->IsKeywordEnabled("_UNIQUE_SHADOW");
    }
};

TEST_F(UniqueShadow, ItsMatrixTakesTheBoundsIntoTheTextureAndTheBiasedDepthRange) {
    const auto shadow = Add({3, 1, 2});
    UniqueShadowMono::isUniqueShadowEnable = true;
    Step();
    EXPECT_TRUE(KeywordOn(*shadow));
    // 0.5 less a bias of 0.005. With a scale of one half, depths from -1 to 1 come out as -0.005
    // to 0.995, the range checked below.
    EXPECT_FLOAT_EQ(shadow->m_ShadowSpaceMatrix(2, 3), 0.495f);
    // Each bound starts at the opposite end, so the corners themselves have to bring x and y to 0
    // and 1.
    Vector3 low(1, 1, 1), high(0, 0, 0);
    shadow->GetAABBCorners(shadow->m_Bounds);
    for (const Vector3 corner : shadow->aabbBoundsList) {
        const Vector3 at = shadow->m_ShadowMatrix.ProjectPoint(corner);
        low = Vector3::Min(low, at);
        high = Vector3::Max(high, at);
    }
    shadow->aabbBoundsList.clear();
    EXPECT_NEAR(low.x, 0, 1e-4f);
    EXPECT_NEAR(low.y, 0, 1e-4f);
    EXPECT_NEAR(high.x, 1, 1e-4f);
    EXPECT_NEAR(high.y, 1, 1e-4f);
    EXPECT_GT(low.z, -0.005f - 1e-4f);
    EXPECT_LT(high.z, 0.995f + 1e-4f);
}

TEST_F(UniqueShadow, ReceiversSampleItOnlyWhileItIsDrawnAndFitted) {
    const auto shadow = Add({0, 1, 0});
    Step();
    EXPECT_FALSE(KeywordOn(*shadow)) << "the switch is off";
    UniqueShadowMono::isUniqueShadowEnable = true;
    Step();
    EXPECT_TRUE(KeywordOn(*shadow));
    // Shrinks the bounds to a point. The keyword must go off, and the matrix must still hold
    // finite numbers.
    shadow->boundScale = 0;
    Step();
    EXPECT_FALSE(KeywordOn(*shadow)) << "nothing to fit";
    for (float value : shadow->m_ShadowMatrix.values)
        EXPECT_TRUE(std::isfinite(value));
    // Set back first, so that the distance is the one reason left for the keyword to go off.
    shadow->boundScale = 1;
    shadow->cullingDistance = 0.1f;
    Step();
    EXPECT_FALSE(KeywordOn(*shadow)) << "beyond the culling distance";
}

TEST_F(UniqueShadow, TheSharedCameraPassesToTheInstanceEnabledLastAndGoesWithTheLast) {
    const auto first = Add({0, 1, 0});
    const auto second = Add({4, 1, 0});
    // A separate handle, so the end of the test can tell a destroyed camera from a static handle
    // that was merely cleared.
    const Handle<Camera> camera = UniqueShadowMono::shadowCamera;
    EXPECT_EQ(UniqueShadowMono::Cameras().size(), 1u);
    EXPECT_TRUE(second->OwnsShadowCamera());
    EXPECT_EQ(camera->targetTexture, second->m_UniqueShadowTexture);

    first->SetEnabled(false);
    EXPECT_EQ(UniqueShadowMono::Cameras().size(), 1u) << "not the owner";
    EXPECT_EQ(camera->targetTexture, second->m_UniqueShadowTexture);
    // This makes first the instance enabled last. Disabling second releases its texture, so a
    // camera still aimed there would have no target of its own.
    first->SetEnabled(true);
    second->SetEnabled(false);
    EXPECT_TRUE(first->OwnsShadowCamera());
    EXPECT_EQ(camera->targetTexture, first->m_UniqueShadowTexture);
    EXPECT_FALSE(second->m_UniqueShadowTexture);

    // The list and the camera end at different times: the list empties once no enabled instance is
    // left, while the camera stays until the last instance, here a disabled one, is destroyed.
    DestroyImmediate(first->Owner());
    EXPECT_TRUE(UniqueShadowMono::Cameras().empty());
    EXPECT_TRUE(camera) << "a disabled instance may come back";
    DestroyImmediate(second->Owner());
    EXPECT_FALSE(camera);
    EXPECT_FALSE(UniqueShadowMono::shadowCamera);
}

TEST_F(UniqueShadow, ACardFacingTheLightIsFittedAndOneEdgeOnIsNot) {
    // Now the light runs straight along +z: the upright quad faces it and the flat plane shows an
    // edge.
    Light::Main()->GetTransform().SetEulerAngles({0, 0, 0});
    for (const auto& [shape, fitted] : {std::pair(Primitive::Quad, true), {Primitive::Plane, false}}) {
        const auto card = CreatePrimitive(shape);
        const auto shadow = card->AddComponent<UniqueShadowMono>();
        UniqueShadowMono::isUniqueShadowEnable = true;
        Step();
        EXPECT_EQ(KeywordOn(*shadow), fitted) << fitted;
        for (float value : shadow->m_ShadowMatrix.values)
            EXPECT_TRUE(std::isfinite(value)) << fitted;
        if (fitted) {
            const Vector3 centre = shadow->m_ShadowMatrix.ProjectPoint(card->GetTransform().Position());
            // The card has no thickness, so its nearest and farthest depths coincide; the fitted
            // range needs room on both sides of it.
            EXPECT_GT(centre.z, 0);
            EXPECT_LT(centre.z, 1);
        }
        DestroyImmediate(card);
    }
}

TEST_F(UniqueShadow, ItsCameraOutlivesTheActiveSceneAndADeadOneLeavesTheList) {
    const auto shadow = Add({0, 1, 0});
    // Single mode replaces the old scene. The caster and the sun are kept by hand, while the
    // shadow camera must already be among the kept objects without help from the test.
    KeepAcrossScenes(shadow->Owner());
    KeepAcrossScenes(Light::Main()->Owner());
    UniqueShadowMono::isUniqueShadowEnable = true;
    Scenes::Add(std::make_unique<Scene>("Bay", Scene::Mode::Dormant), LoadSceneMode::Single);
    Step();
    ASSERT_TRUE(UniqueShadowMono::shadowCamera);
    EXPECT_EQ(&*UniqueShadowMono::shadowCamera->Owner().GetScene(), &Scenes::Kept());
    EXPECT_TRUE(KeywordOn(*shadow));

    // With the camera destroyed from outside, the next step has to drop the dead handle and turn
    // the keyword off, or the object would sample a texture that is no longer drawn.
    DestroyImmediate(UniqueShadowMono::shadowCamera->Owner());
    Step();
    EXPECT_TRUE(UniqueShadowMono::Cameras().empty());
    EXPECT_FALSE(KeywordOn(*shadow)) << "nothing draws its texture";
    // Stepping alone does not bring a camera back; it is made when an instance is enabled.
    shadow->SetEnabled(false);
    shadow->SetEnabled(true);
    Step();
    EXPECT_TRUE(UniqueShadowMono::shadowCamera) << "enabling makes a new one";
    EXPECT_TRUE(KeywordOn(*shadow));
    DestroyImmediate(shadow->Owner());
}

} // namespace

namespace {

class BlitFeature : public RenderTest {
protected:
    // The blit follows the per-object shadow switch, which is static and would stay on for later
    // tests.
    ~BlitFeature() override { PerObjectShadowUtil::SetShadowEnable(false); }
};

TEST_F(BlitFeature, CopiesANamedGlobalTextureOnlyWhileSwitchedOn) {
    m_package.Write("Config/test.renderer", R"({"features": [
        {"type": "BlitRenderFeature", "settings": {"globalTextureName": "_Copied"}},
        {"type": "BlitRenderFeature", "settings": {"globalTextureName": ""}}]})");
    RenderPipeline::SetRenderer(Resources::Package().Load<RendererData>("Config/test.renderer"));
    AddPixelCamera();
    AddSquare({32, 32, 0}, 64, kBlue);
    Shader::Globals().SetTexture("_Copied", Asset::Create<Texture2D>(Image(4, 4, kRed)));
    EXPECT_THAT(Picture().At(32, 32), IsColor(kBlue));
    // No step lies between the switch and the picture, so the switch has to be read while
    // rendering.
    PerObjectShadowUtil::SetShadowEnable(true);
    EXPECT_THAT(Picture().At(32, 32), IsColor(kRed));
    // With the texture gone the feature must leave the scene's blue as it is and log no error.
    Shader::Globals().SetTexture("_Copied", nullptr);
    EXPECT_THAT(Picture().At(32, 32), IsColor(kBlue));
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

} // namespace
