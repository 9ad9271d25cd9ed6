/*
 * Renders the sample's sea and compares the picture with geometry: a ray through each pixel centre
 * tells whether the flat sea plane lies there, and a magenta background marks the pixels where
 * nothing was drawn. The fixture loads the scenery and a camera, and the tests then place that
 * camera and set the grid. Two tests search for gaps, one over a sweep of cameras and one around
 * the swell's tiles. The others cover the fit to a camera, the life of the grid's mesh and the
 * sample's shaders.
 */
#include "game/render/ocean/fft/Ocean.h"
#include "base/text/Format.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/graphics/components/MeshFilter.h"
#include "engine/host/Screen.h"
#include "engine/input/Inject.h"
#include "game/render/ocean/OceanLodTest.h"
#include "game/render/ocean/OceanProjectedGrid.h"
#include "support/Paths.h"
#include "support/engine/RenderTest.h"

using namespace Game;
using namespace Testing;

namespace {

constexpr Color kMagenta{1, 0, 1};

/// The sample's sea and sky.
class Ocean : public RenderTest {
protected:
    Ocean() {
        // The link has to exist before the first load, since the scenery is asked for by a path
        // under Assets.
        std::filesystem::create_directory_symlink(SourcePath("sample/Assets"), m_package / "Assets");
        const auto scenery = Resources::Load<Template>("Assets/InBundle/Scenery/Seascape");
        const auto seascape = Instantiate(scenery->Root());
        m_grid = seascape->GetComponentInChildren<OceanProjectedGrid>();
        // Only the grid is measured: the view from under the sea would cover the screen of a diving camera.
        seascape->GetTransform().Find("Underwater")->Owner().SetActive(false);
        m_camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    }

    void Look(Vector3 from, Vector3 angles) {
        m_camera->GetTransform().SetPosition(from);
        m_camera->GetTransform().SetEulerAngles(angles);
    }

    /// How many pixels show the sea above the horizon, or fail to show it within that distance below.
    int WrongPixels(float reach) const {
        const Image picture = Graphics::CaptureScreen();
        // The plane holds its normal and the negated height along it, so a sea at height 3 is
        // stored with -3.
        const Plane sea{Vector3::Up(), -m_grid->usedOceanHeight};
        int wrong = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const std::optional<float> hit =
                    sea.Raycast(m_camera->ScreenPointToRay({x + 0.5f, y + 0.5f}));
                // A magenta pixel is wrong if its ray meets the sea nearer than reach, and a pixel
                // of another colour is wrong if its ray never meets the sea. Sea missing farther
                // away than reach is not counted.
                wrong += picture.At(x, y) == kMagenta ? hit && *hit < reach : !hit;
            }
        }
        return wrong;
    }

    Handle<OceanProjectedGrid> m_grid;
    Handle<Camera> m_camera;
};

TEST_F(Ocean, CoversThePixelsBelowTheHorizonAndNoneAboveOverACameraSweep) {
    Screen::SetResolution(36, 64, false);
    // With antialiasing, a pixel on the edge of the sea would blend with the background, no longer
    // equal kMagenta and so count as sea.
    Graphics::SetAntiAliasing(1);
    m_camera->clearFlags = CameraClearFlags::SolidColor;
    m_camera->backgroundColor = kMagenta;
    m_camera->farClipPlane = 5000;
    // The value that came with the scenery gives way to the default of the class.
    m_grid->minBias = OceanProjectedGrid().minBias;
    m_grid->usedGridSize = 16;
    m_grid->usedOceanHeight = 3;
    // Nearly flat waves keep the drawn surface on the plane that WrongPixels measures against.
    m_grid->oceanMaterial->SetFloat("_WaveHeight", 1e-6f);
    Step();

    // The loops make 4 * 4 * 8 = 128 views. The turn grows by 47 degrees for each and also moves
    // the camera along x. Its remainder by 5 picks a roll from -8 to 8: 47 leaves 2 and gives 2 *
    // 4 - 8 = 0, 94 leaves 4 and gives 8. A height of -6 puts the camera at -3, beneath the sea at
    // 3.
    float turn = 0;
    for (float fieldOfView : {35, 60, 90, 110}) {
        for (float height : {-6.0f, 1.5f, 14.0f, 40.0f}) {
            for (float pitch : {-90, -50, -15, 0, 10, 45, 75, 90}) {
                turn += 47;
                m_camera->fieldOfView = fieldOfView;
                Look({turn - 2000, 3 + height, 300}, {pitch, turn, std::fmod(turn, 5.0f) * 4 - 8});
                EXPECT_EQ(WrongPixels(1000), 0)
                    << Format("{0} degrees, {1} high, pitch {2}", fieldOfView, height, pitch);
            }
        }
    }
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

// The bay leaves the square around the boat to a swell worked out on the CPU, which its tiles must fill up to
// the edge, however their waves have moved them.
TEST_F(Ocean, LeavesTheSwellsSquareToItsTilesWithoutAGap) {
    Screen::SetResolution(54, 96, false);
    Graphics::SetAntiAliasing(1);
    m_camera->clearFlags = CameraClearFlags::SolidColor;
    m_camera->backgroundColor = kMagenta;
    m_camera->farClipPlane = 2000;
    // The area is a global shader value that would outlast the test. The destructor resets it even
    // when the ASSERT below leaves the function early.
    struct Area {
        Area() { Shader::Globals().SetVector("_SwellArea", {-128, -128, 128, 128}); }
        ~Area() { Shader::Globals().SetVector("_SwellArea", {}); }
    } area;
    const auto swell = SceneObject::Create("Swell")->AddComponent<OffLineFFT::Ocean>();
    swell->m_mat = Resources::Load<Material>("Assets/InBundle/Materials/Swell");
    swell->m_numGridsX = swell->m_numGridsZ = 4;
    swell->m_waveAmp = 0.00001f;
    Step();
    // The vertices before the waves have moved them. Pictures taken while the mesh still equals
    // them would say nothing about moved tiles, so the test waits for a difference.
    const std::vector<Vector3> rest = swell->m_mesh->Data().vertices;
    ASSERT_TRUE(StepUntil([&] { return swell->m_mesh->Data().vertices != rest; }));

    const Plane sea{Vector3::Up(), 0};
    // Counts only missing sea, not sea above the horizon. The limit of 1500 stays within the far
    // plane at 2000, beyond which nothing is drawn.
    const auto holes = [&] {
        const Image picture = Picture();
        int count = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const std::optional<float> hit =
                    sea.Raycast(m_camera->ScreenPointToRay({x + 0.5f, y + 0.5f}));
                count += picture.At(x, y) == kMagenta && hit && *hit < 1500;
            }
        }
        return count;
    };
    // From the boat, down into the swell, along its edge, over its corner and from outside it.
    const std::pair<Vector3, Vector3> views[] = {{{-0.2f, 3.5f, -1.9f}, {8, 0, 0}},
                                                 {{10, 6, 10}, {50, 30, 0}},
                                                 {{120, 4, 0}, {12, 90, 0}},
                                                 {{127, 30, 127}, {60, 10, 0}},
                                                 {{0, 20, -300}, {8, 0, 0}}};
    for (int view = 0; view < std::ssize(views); ++view) {
        Look(views[view].first, views[view].second);
        EXPECT_EQ(holes(), 0) << "view " << view;
    }
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(Ocean, IsFittedToEachCameraAndHiddenFromOneThatSeesOnlySky) {
    const auto skyward = SceneObject::Create("Skyward")->AddComponent<Camera>();
    skyward->GetTransform().SetPosition({0, 2, 0});
    skyward->GetTransform().SetEulerAngles({-90, 0, 0});
    Look({70, 2, -9}, {});
    Step();
    const auto renderer = m_grid->Owner().GetComponent<Renderer>();

    // The skyward camera has to come first: that _FoCenter is still absent shows that the grid
    // wrote nothing for it, and the call for the other camera sets that property.
    m_grid->ExecuteProjectedGrid(*skyward);
    EXPECT_FALSE(renderer->IsEnabled());
    EXPECT_FALSE(m_grid->oceanMaterial->HasProperty("_FoCenter"));

    m_grid->ExecuteProjectedGrid(*m_camera);
    EXPECT_TRUE(renderer->IsEnabled());
    EXPECT_EQ(m_grid->oceanMaterial->GetVector("_FoCenter"), Vector4(70, 0, -9, 0));
    // The level camera has itself been tipped down a little. The tolerance is a tenth of the tilt,
    // so an untouched camera with exactly 0 would fail.
    EXPECT_NEAR(m_camera->GetTransform().Forward().y, -0.00001f, 1e-6f);
    EXPECT_NEAR(m_grid->ProjectToWorld(0.5f, 1).z, 950, 10);
    EXPECT_EQ(m_grid->GetTransform().Find("projectorCamera")->Position(), Vector3(0, 15, 0));

    m_grid->SetEnabled(false);
    // Drawing a picture must not switch the renderer back on once the grid is disabled.
    Picture();
    EXPECT_FALSE(renderer->IsEnabled());
}

TEST_F(Ocean, RebuildsItsGridForAnySizeAndFreesIt) {
    Handle<Mesh> mesh;
    // A grid of n cells has n + 1 vertices along a side, and sizes below 1 act as 1, hence 2. 255
    // * 255 = 65,025 vertices still fit 16-bit indices, while 301 * 301 = 90,601 do not.
    for (const auto& [size, side] : {std::pair(254, 255), {0, 2}, {-7, 2}, {300, 301}}) {
        m_grid->usedGridSize = size;
        Step();
        // Empty in the first round; later it is the mesh of the round before, which the rebuild
        // must have destroyed. From 0 to -7 the side stays 2, yet the mesh is replaced as well.
        EXPECT_FALSE(mesh);
        mesh = m_grid->Owner().GetComponent<MeshFilter>()->sharedMesh;
        EXPECT_EQ(mesh->VertexCount(), side * side);
    }
    DestroyImmediate(m_grid);
    EXPECT_FALSE(mesh);
}

TEST_F(Ocean, TheSamplesShadersDrawAMovingSeaInBothQualities) {
    Screen::SetResolution(270, 480, false);
    Look({0, 2.5f, 0}, {6, 0, 0});
    const auto show = [](Primitive shape, const std::string& material, Vector3 position, Color color) {
        const auto renderer = CreatePrimitive(shape)->GetComponent<Renderer>();
        renderer->GetTransform().SetPosition(position);
        renderer->SetSharedMaterial(Resources::Load<Material>("Assets/InBundle/Materials/" + material));
        // Both spheres load the same Lit material but need different colours, so the colour goes
        // to the renderer's own material.
        renderer->OwnMaterial()->SetMainColor(color);
    };
    show(Primitive::Sphere, "Lit", {-1, 0.2f, 7}, {1, 0.35f, 0.1f});
    show(Primitive::Sphere, "Lit", {0.7f, -1.2f, 7}, {1, 0.9f, 0.6f});
    show(Primitive::Quad, "Glow", {-1, 1.4f, 7}, {1, 0.8f, 0.3f});
    m_grid->Owner().AddComponent<OceanLodTest>();
    Step();

    const Image first = Picture();
    EXPECT_GT(first.At(20, 20).b, first.At(20, 20).r + 0.15f);
    Step(5, 0.2);
    const Image later = Picture();
    EXPECT_TRUE(later.Bytes().substr(0, 9000) != first.Bytes().substr(0, 9000));

    Inject::KeyDown(KeyOf('w'));
    // A frame of zero length takes in the key without advancing the time of the waves.
    Step(1, 0);
    Shader::Globals().EnableKeyword("CARD_FAKE_LIGHT");
    EXPECT_TRUE(Picture().Bytes() != later.Bytes());
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

} // namespace
