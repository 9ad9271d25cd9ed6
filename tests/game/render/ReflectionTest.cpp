/*
 * Renders small scenes and checks the ocean's planar reflection and the underwater strip by
 * reading back pixels, material properties and component state. The reflection tests share one
 * fixture scene: taking a picture of the main camera makes the component fill its texture through
 * a mirror camera, which is a static member and so is reached through the class. State that holds
 * only while the mirror is being drawn is captured by a recording feature inside the pipeline,
 * because it has been put back by the time the picture returns. The underwater tests check the
 * grid mesh alone, then count tinted rows at several camera heights.
 */
#include "base/ScopeExit.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/graphics/components/MeshFilter.h"
#include "engine/graphics/components/RenderSettings.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/graphics/pipeline/RendererData.h"
#include "engine/host/Screen.h"
#include "engine/scene/Layers.h"
#include "game/render/ocean/OceanPlanarReflection.h"
#include "game/render/ocean/UnderwaterEffect.h"
#include "game/render/outline/OutlineFeature.h"
#include "game/render/screen/RainDrop.h"
#include "game/render/screen/SimpleScreenWaterRendererFeature.h"
#include "game/render/screen/UIGrabPassFeature.h"
#include "support/Paths.h"
#include "support/engine/RenderTest.h"

using namespace Game;
using namespace Testing;
using testing::IsEmpty;

namespace {

/// The middle of the pixels of one colour, or nothing when there are none.
std::optional<Vector2> CentreOf(const Image& image, Color color) {
    // Averages pixel centres, hence the added half: matches in columns 3 and 4 give x = 4.0. The
    // result is in pixels from the image's origin, comparable with a viewport point scaled by the
    // image size.
    Vector2 sum;
    int count = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (testing::Value(image.At(x, y), IsColor(color, 0.1f))) {
                sum += Vector2(x + 0.5f, y + 0.5f);
                ++count;
            }
        }
    }
    // The count guards the division. An empty result also lets a test assert that a colour is
    // absent.
    return count ? std::optional(sum / static_cast<float>(count)) : std::nullopt;
}

/// Records what the reflection camera's picture was drawn under.
struct Witness final : RendererFeature {
    // Adds no pass, so it leaves the picture alone. It runs while the camera is being set up for
    // drawing, which is when the temporary state is in force, and it skips every camera but the
    // mirror.
    void AddRenderPasses(Camera& camera, std::vector<RenderPass*>&) override {
        if (&camera != OceanPlanarReflection::m_ReflectionCamera.Get())
            return;
        fogged = RenderSettings::Current().fog;
        inverted = RenderPipeline::InvertsCulling();
        // An instance pointer is null when its feature is not in the renderer, so each is tested
        // before its flag is read.
        for (RendererFeature* feature :
             {static_cast<RendererFeature*>(OutlineFeature::Instance),
              static_cast<RendererFeature*>(SimpleScreenWaterRendererFeature::Instance),
              static_cast<RendererFeature*>(RainDrop::Instance),
              static_cast<RendererFeature*>(UIGrabPassFeature::Instance)})
            anyActive = anyActive || (feature && feature->isActive);
        ++pictures;
    }

    // The first two defaults are the opposite of what the test expects, so a witness that never
    // ran fails. The third already has its expected value and means something only together with a
    // picture count of 1.
    bool fogged = true, inverted = false, anyActive = false;
    int pictures = 0;
};

/// A main camera above a sea of green on the water layer, whose reflection is drawn at half its size.
class Reflection : public RenderTest {
protected:
    // The screen of 240 by 180 at half resolution gives a reflection of 120 by 90, the size the
    // tests below count in. The square is turned by 90 degrees about x to lie flat at height 0,
    // reaching from z = -10 to z = 50.
    Reflection() {
        Screen::SetResolution(240, 180, false);
        m_camera = SceneObject::Create("Main")->AddComponent<Camera>();
        m_camera->Owner().SetTag("MainCamera");
        m_camera->clearFlags = CameraClearFlags::SolidColor;
        m_camera->backgroundColor = kBlack;
        m_camera->GetTransform().SetPosition({0, 2, -10});
        m_camera->GetTransform().SetEulerAngles({5, 0, 0});

        const auto sea = AddSquare({0, 0, 20}, 60, kGreen);
        sea->GetTransform().SetEulerAngles({90, 0, 0});
        sea->Owner().SetLayer(Layers::Find("Water"));
        m_reflection = sea->Owner().AddComponent<OceanPlanarReflection>();
        m_reflection->m_settings.m_ResolutionMultiplier = ResolutionMulltiplier::Half;
    }

    // The texture is filled as a side effect of the main picture, so the picture has to come
    // first. The component must be enabled, or there is no texture to read.
    Image Mirrored() {
        Picture();
        return m_reflection->m_ReflectionTexture->ReadPixels();
    }

    Handle<Camera> m_camera;
    Handle<OceanPlanarReflection> m_reflection;
};

TEST_F(Reflection, AMarkerAboveTheSeaShowsWhereTheMirrorPutsItAndOneBelowTheClipPlaneDoesNot) {
    const Vector3 above{1, 1.5f, 6};
    AddSquare(above, 0.4f, kRed);
    AddSquare({-1.5f, -0.5f, 6}, 0.4f, kBlue);
    int hooksForTheMirror = 0;
    // Kept in a named variable because the same delegate is needed again to unsubscribe.
    const Delegate<void(Camera&)> counter = [&](Camera& camera) {
        hooksForTheMirror += &camera == OceanPlanarReflection::m_ReflectionCamera.Get();
    };
    RenderPipeline::BeginCameraRendering() += counter;
    // The delegate refers to a local counter, while the hook list outlives this test. The guard is
    // declared after both, so it unsubscribes before they are destroyed, even when an ASSERT
    // leaves the test early.
    const ScopeExit removed([&] { RenderPipeline::BeginCameraRendering() -= counter; });

    const Image mirrored = Mirrored();
    ASSERT_EQ(mirrored.Width(), 120);
    ASSERT_EQ(mirrored.Height(), 90);
    // The mirror is the level plane at the clip offset's height.
    const Vector3 image{above.x, 2 * 0.07f - above.y, above.z};
    const Vector2 expected = Vector2::Scale(m_camera->WorldToViewportPoint(image).XY(), {120, 90});
    const std::optional<Vector2> red = CentreOf(mirrored, kRed);
    ASSERT_TRUE(red);
    EXPECT_NEAR(red->x, expected.x, 1);
    EXPECT_NEAR(red->y, expected.y, 1);
    // The blue marker at -0.5 lies under the plane and is clipped away. Green is absent because
    // the sea is left out of its own reflection.
    EXPECT_FALSE(CentreOf(mirrored, kBlue));
    EXPECT_FALSE(CentreOf(mirrored, kGreen));
    // The mirror is drawn without raising the camera hook for itself.
    EXPECT_EQ(hooksForTheMirror, 0);

    const Handle<Material> sea = m_reflection->OceanRenderer->SharedMaterial();
    EXPECT_EQ(sea->GetTexture("_PlanarReflectionLeft"), m_reflection->m_ReflectionTexture);
    EXPECT_EQ(sea->GetFloat("_PlanarReflectionsEnabled"), 1);
    EXPECT_TRUE(OceanPlanarReflection::m_ReflectionCamera->Owner().IsHidden());
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

// Each round leaves out one of the four features, so both switching off and restoring have to cope
// with a null instance in every position.
TEST_F(Reflection, DrawsUnderTurnedWindingWithoutFogOrTheCamerasOwnEffectsAndRestoresThemWhicheverIsMissing) {
    auto witness = std::make_unique<Witness>();
    // Taken before the move. Moving the unique_ptr passes on ownership but leaves the object where
    // it is, so the reference still points at the witness.
    Witness& seen = *witness;
    RenderPipeline::AddFeature(std::move(witness));

    for (int missing = 0; missing < 4; ++missing) {
        const auto renderer = Asset::Create<RendererData>();
        // The pipeline lets go of the renderer before it is destroyed, at the end of every round.
        const ScopeExit gone([&] { RenderPipeline::SetRenderer(nullptr), DestroyImmediate(renderer); });
        if (missing != 0)
            renderer->Add(std::make_unique<OutlineFeature>());
        if (missing != 1)
            renderer->Add(std::make_unique<SimpleScreenWaterRendererFeature>());
        if (missing != 2)
            renderer->Add(std::make_unique<RainDrop>());
        if (missing != 3)
            renderer->Add(std::make_unique<UIGrabPassFeature>());
        RenderPipeline::SetRenderer(renderer);
        std::vector<bool> before;
        // The size is read before the push, so the three flags become true, false, true. With
        // mixed values, a restore that merely switched everything on would be caught.
        for (const auto& feature : renderer->Features())
            before.push_back(feature->isActive = before.size() % 2 == 0);
        RenderSettings::Current().fog = true;
        // Clears the previous round's record, so that exactly one picture is expected each time.
        seen = {};

        Picture();
        EXPECT_EQ(seen.pictures, 1) << missing;
        EXPECT_FALSE(seen.fogged) << missing;
        EXPECT_TRUE(seen.inverted) << missing;
        EXPECT_FALSE(seen.anyActive) << missing;
        // From here on the checks concern the state after the frame: fog, winding and each
        // feature's own flag must be as they were before it.
        EXPECT_TRUE(RenderSettings::Current().fog) << missing;
        EXPECT_FALSE(RenderPipeline::InvertsCulling()) << missing;
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(renderer->Features()[i]->isActive, before[i]) << missing;
    }
}

TEST_F(Reflection, OnlyClearsWhenNothingIsLeftToReflect) {
    m_camera->backgroundColor = kBlue;
    AddSquare({1, 1.5f, 6}, 0.4f, kRed);
    // The water layer is taken out of whatever mask is set, so a mask of water alone leaves 0. The
    // mirror still clears to the main camera's background, which is why the middle of the 120 by
    // 90 picture is blue.
    m_reflection->m_settings.m_ReflectLayers = Layers::Mask("Water");

    const Image mirrored = Mirrored();
    EXPECT_EQ(OceanPlanarReflection::m_ReflectionCamera->cullingMask, 0);
    EXPECT_FALSE(CentreOf(mirrored, kRed));
    EXPECT_THAT(mirrored.At(60, 45), IsColor(kBlue));
}

TEST_F(Reflection, ServesOnlyTheMainCameraAndFollowsItsSize) {
    Mirrored();
    const Handle<RenderTexture> first = m_reflection->m_ReflectionTexture;
    const auto other = SceneObject::Create("Other")->AddComponent<Camera>();
    other->targetTexture = RenderTexture::GetTemporary({.width = 50, .height = 50});
    // Called directly with a camera that lacks the main tag. Half of its 50 by 50 target would be
    // 25 by 25, so serving it would have replaced the texture.
    m_reflection->ExecutePlanarReflections(*other);
    EXPECT_EQ(m_reflection->m_ReflectionTexture, first);

    Screen::SetResolution(100, 60, false);
    Picture();
    EXPECT_EQ(m_reflection->m_ReflectionTexture->Width(), 50);
    EXPECT_EQ(m_reflection->m_ReflectionTexture->Height(), 30);
}

TEST_F(Reflection, TexturesAreAFractionOfTheCameraAtMostAHalf) {
    Screen::SetResolution(1920, 1080, false);
    using enum ResolutionMulltiplier;
    // Full is held to the same half as Half. The values for Third fit a factor of 0.33 with the
    // fraction dropped: 1920 * 0.33 = 633.6 gives 633, and 1080 * 0.33 = 356.4 gives 356, not the
    // 640 by 360 of an exact third.
    for (const auto& [multiplier, width, height] :
         {std::tuple(Full, 960, 540), {Half, 960, 540}, {Third, 633, 356}, {Quarter, 480, 270}}) {
        m_reflection->m_settings.m_ResolutionMultiplier = multiplier;
        EXPECT_EQ(m_reflection->ReflectionResolution(*m_camera, 1),
                  (OceanPlanarReflection::Int2{width, height}));
    }
}

TEST_F(Reflection, DisablingGivesEverythingUpAndTheNextHookStartsAgain) {
    Mirrored();
    // Copies of the handles are taken while everything is alive. The copy of the camera handle
    // shows that the camera itself is gone, not just that the static member was cleared.
    const Handle<Camera> mirror = OceanPlanarReflection::m_ReflectionCamera;
    const Handle<Material> sea = m_reflection->OceanRenderer->SharedMaterial();
    m_reflection->SetEnabled(false);
    Step();
    EXPECT_FALSE(mirror);
    EXPECT_FALSE(m_reflection->m_ReflectionTexture);
    EXPECT_FALSE(sea->GetTexture("_PlanarReflectionLeft"));
    EXPECT_EQ(sea->GetFloat("_PlanarReflectionsEnabled"), 0);
    // A further frame while disabled must not bring the mirror back.
    Picture();
    EXPECT_FALSE(OceanPlanarReflection::m_ReflectionCamera);

    m_reflection->SetEnabled(true);
    Mirrored();
    EXPECT_TRUE(OceanPlanarReflection::m_ReflectionCamera);
    EXPECT_EQ(sea->GetTexture("_PlanarReflectionLeft"), m_reflection->m_ReflectionTexture);
}

TEST_F(Reflection, StaysInertWithoutAnOceanRenderer) {
    // This object has no renderer beside the component, so there is no sea to draw for, and a
    // frame must pass without a texture being made.
    const auto lone = SceneObject::Create("Lone")->AddComponent<OceanPlanarReflection>();
    Picture();
    EXPECT_FALSE(lone->OceanRenderer);
    EXPECT_FALSE(lone->m_ReflectionTexture);
}

TEST(UnderwaterStrip, IsAGridOfSixtyFourCellsAcrossFromMinusToPlusAHalf) {
    // Axes 0 and 2 put the grid in the x-z plane. 64 cells need 65 vertices a row, and two rows
    // make 130: index 64 ends the first row and 65 starts the second.
    const Handle<Mesh> strip = UnderwaterEffect::Mesh2DGrid(0, 2, -0.5f, -0.5f, 1, 1, 64, 1);
    const MeshData& data = strip->Data();
    EXPECT_EQ(strip->Name(), "Grid2D_64x1");
    ASSERT_EQ(data.vertices.size(), 130u);
    EXPECT_EQ(data.vertices[0], Vector3(-0.5f, 0, -0.5f));
    EXPECT_EQ(data.vertices[64], Vector3(0.5f, 0, -0.5f));
    EXPECT_EQ(data.vertices[65], Vector3(-0.5f, 0, 0.5f));
    EXPECT_EQ(data.uv[129], Vector2(1, 1));
    ASSERT_EQ(data.subMeshes[0].size(), 64u * 6);
    // The first cell has corners 0, 1, 65 and 66 and is cut along the diagonal from 0 to 66.
    EXPECT_THAT(std::vector(data.subMeshes[0].begin(), data.subMeshes[0].begin() + 6),
                testing::ElementsAre(0, 66, 1, 0, 65, 66));
    // The bounds are set far wider than the half unit the vertices reach.
    EXPECT_EQ(strip->GetBounds().extents, Vector3(50, 50, 50));
    DestroyImmediate(strip);

    // A grid without cells along one side and a grid using the same axis twice are both refused.
    EXPECT_THROW(UnderwaterEffect::Mesh2DGrid(0, 2, 0, 0, 1, 1, 0, 1), ArgumentError);
    EXPECT_THROW(UnderwaterEffect::Mesh2DGrid(1, 1, 0, 0, 1, 1, 4, 1), ArgumentError);
}

/// The sample's underwater strip in front of a level camera.
class Underwater : public RenderTest {
protected:
    Underwater() {
        // The link makes the sample's assets loadable by path from the test's package, so it must
        // exist before the material is loaded below.
        std::filesystem::create_directory_symlink(SourcePath("sample/Assets"), m_package / "Assets");
        Screen::SetResolution(60, 80, false);
        m_camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        m_camera->clearFlags = CameraClearFlags::SolidColor;
        m_camera->backgroundColor = kWhite;
        const auto strip = SceneObject::Create("Strip");
        strip->AddComponent<MeshRenderer>()->SetSharedMaterial(
            Resources::Load<Material>("Assets/InBundle/Materials/Underwater"));
        m_effect = strip->AddComponent<UnderwaterEffect>();
        m_effect->oceanHeight = 0.5f;
        Step();
    }

    /// How many rows, from the bottom, the strip tints.
    int TintedRows(float height) {
        // Counts upwards in the middle column of the 60 wide picture and stops at the first row
        // that is still nearly white, so a tint separated from the bottom edge is not counted.
        m_camera->GetTransform().SetPosition({3, height, 0});
        const Image picture = Picture();
        int rows = 0;
        while (rows < picture.Height() && picture.At(30, rows).r < 0.8f)
            ++rows;
        return rows;
    }

    Handle<Camera> m_camera;
    Handle<UnderwaterEffect> m_effect;
};

TEST_F(Underwater, CoversWhatLiesBelowTheSeaOnTheLensAndFollowsTheCamera) {
    // The near plane is 0.3 ahead, and its half height tan(30 degrees) times that.
    const float halfLens = 0.3f * std::tan(30 * Math::kDegToRad);
    // The lens reaches about 0.173 above and below the camera. At 1.5 times that from the sea it
    // is wholly dry or wholly under. At half of it above, the surface cuts the lens a quarter of
    // the way up, so 20 of 80 rows.
    EXPECT_EQ(TintedRows(0.5f + halfLens * 1.5f), 0);
    EXPECT_EQ(TintedRows(0.5f - halfLens * 1.5f), 80);
    EXPECT_NEAR(TintedRows(0.5f + halfLens * 0.5f), 20, 1);
    // Depends on the last call above having moved the camera: the strip takes its x and height and
    // stays one unit ahead.
    EXPECT_EQ(m_effect->GetTransform().Position(), Vector3(3, 0.5f + halfLens * 0.5f, 1));
    EXPECT_EQ(m_effect->Owner().GetComponent<Renderer>()->SharedMaterial()->GetFloat("_OceanHeight"), 0.5f);
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

} // namespace
