/*
 * Renders small scenes and compares single pixels, draw counts and log entries with values worked
 * out by hand. It covers the order of opaque and blended things, culling, several cameras and
 * targets, scene lighting, skinned meshes, and features and handlers that fail. Most tests set up
 * a pixel camera in which one world unit is one pixel of a 64 by 64 picture with the origin at the
 * bottom left, so positions can be read straight off as pixels. Handlers on RenderPipeline are
 * shared by the whole program, so each test that adds one takes it off again through a ScopeExit.
 */
#include "base/ScopeExit.h"
#include "engine/assets/SceneLoader.h"
#include "engine/graphics/components/MeshFilter.h"
#include "engine/graphics/components/RenderSettings.h"
#include "engine/graphics/pipeline/CommandBuffer.h"
#include "engine/graphics/pipeline/DrawList.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/graphics/resources/Texture2D.h"
#include "support/engine/RenderTest.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Pipeline = RenderTest;

/// Red at the bottom left, then green, and above them blue and white.
Image FourColors() {
    // Filling with white first leaves the top right pixel white.
    Image image(2, 2, kWhite);
    image.Set(0, 0, kRed);
    image.Set(1, 0, kGreen);
    image.Set(0, 1, kBlue);
    return image;
}

/// The right half of a white square in the middle of the screen.
void DrawHalfASquare(RenderContext& context) {
    // The square spans 28 to 36, and the scissor starts at x = 32, so only 32 to 36 is drawn.
    context.Draw({.mesh = BuiltIn::GetMesh(Primitive::Quad).Get(),
                  .material = BuiltIn::GetMaterial("Engine/Sprite").Get(),
                  .objectToWorld = Matrix4x4::TRS({32, 32, 0}, {}, {8, 8, 1}),
                  .scissor = Rect(32, 0, 32, 64)});
}

TEST_F(Pipeline, DrawsALitTexturedMeshFromFilesUnderTheSkyAndAnOverlay) {
    m_package.Write("Art/Four.png", FourColors().EncodePng());
    m_package.Write(
        "Art/Crate.mat",
        R"({"shader": "Engine/Lit", "properties": {"_MainTex": "./Four.png#point", "_Smoothness": 0}})");
    m_package.Write("Scenes/Pier.plinth", R"({"objects": [
        {"name": "Camera", "position": [0, 0, -2], "components": [{"type": "Camera"}]},
        {"name": "Sun", "rotation": [60, 0, 0], "components": [{"type": "Light"}, {"type": "SceneLighting", "settings":
            {"skybox": "builtin:Engine/Sky", "ambientSkyColor": [0.2, 0.2, 0.2], "ambientGroundColor": [0.2, 0.2, 0.2]}}]},
        {"name": "Crate", "components": [{"type": "MeshFilter", "mesh": "builtin:Cube"},
                                         {"type": "MeshRenderer", "materials": ["Art/Crate.mat"]}]}]})");
    ASSERT_TRUE(SceneLoader::Load("Pier", LoadSceneMode::Single));
    RenderPipeline::DrawOverlay() += &DrawHalfASquare;
    // Runs even when the test stops early, or the overlay would be drawn into the pictures of
    // later tests. A named function is used because removal has to find the same handler again.
    const ScopeExit removed([] { RenderPipeline::DrawOverlay() -= &DrawHalfASquare; });

    const Image picture = Picture();
    // Ambient light of 0.2 plus the sun's share on the face towards the camera. The sun is pitched
    // down by 60 degrees, so its direction and the face's normal give cos 60 = 0.5, and 0.7 in
    // all.
    const float light = 0.2f + std::cos(60 * Math::kDegToRad);
    EXPECT_THAT(picture.At(20, 20), IsColor(kRed * light));
    EXPECT_THAT(picture.At(44, 20), IsColor(kGreen * light));
    EXPECT_THAT(picture.At(20, 44), IsColor(kBlue * light));
    // These two points lie on either side of the scissor's edge: the overlay is white at 34, while
    // at 30 the crate shows through.
    EXPECT_THAT(picture.At(34, 30), IsColor(kWhite));
    EXPECT_THAT(picture.At(30, 30), IsColor(kRed * light));
    // The sky is bluer at the top of the picture than below the horizon.
    EXPECT_GT(picture.At(32, 63).b, picture.At(32, 0).b + 0.2f);
    EXPECT_THAT(m_log.Errors(), IsEmpty());

    // A second frame of an unchanged scene: the crate, the sky and the overlay are drawn again,
    // but nothing is sent to the graphics card anew.
    Picture();
    EXPECT_EQ(Graphics::Stats().drawCalls, 3);
    EXPECT_EQ(Graphics::Stats().meshUploads + Graphics::Stats().textureUploads, 0);
}

TEST_F(Pipeline, BlendsBackToFrontBehindOpaqueThingsUnlessASortingOrderIsGiven) {
    AddPixelCamera();
    // The nearer square is added first, so drawing in order of creation would give the wrong
    // mixture.
    AddSquare({32, 32, 1}, 60, kRed.WithAlpha(0.5f), "Engine/Sprite");
    const auto far = AddSquare({32, 32, 2}, 60, kGreen.WithAlpha(0.5f), "Engine/Sprite");
    AddSquare({10, 10, 0}, 10, kBlue);
    // Green over black gives 0.5 green; red over that gives 0.5 red and halves the green to 0.25.
    EXPECT_THAT(Picture().At(32, 32), IsColor({0.5f, 0.25f, 0}));
    // The blue square lies in front of both blended ones, whose range covers this point too. The
    // depth it wrote keeps them from being drawn over it.
    EXPECT_THAT(Picture().At(10, 10), IsColor(kBlue));

    // A higher sorting order draws later whatever the distance, so now green is laid over red and
    // the two shares swap.
    far->sortingOrder = 1;
    EXPECT_THAT(Picture().At(32, 32), IsColor({0.25f, 0.5f, 0}));
}

TEST_F(Pipeline, LeavesOutWhatIsOutOfViewMaskedDisabledOrTurnedAway) {
    // All layers but the fifth, into which one of the squares is put below.
    AddPixelCamera()->cullingMask = ~(1 << 5);
    AddSquare({-20, 32, 0}, 10, kRed);
    AddSquare({32, 32, -20}, 10, kRed);
    AddSquare({32, 32, 0}, 10, kRed)->Owner().SetLayer(5);
    AddSquare({32, 32, 0}, 10, kRed)->SetEnabled(false);
    // Turned about, it shows its back to the camera. It is still handed over for drawing and only
    // its faces are dropped.
    AddSquare({32, 32, 0}, 10, kRed)->GetTransform().SetEulerAngles({0, 180, 0});
    // Spans -7 to 3, so a strip of it is in view. The negative scale mirrors it and reverses the
    // winding of its triangles, which must not make it count as turned away.
    AddSquare({-2, 10, 0}, 10, kGreen)->GetTransform().SetLocalScale({-10, 10, 1});

    const Image picture = Picture();
    // The mirrored square and the one turned away; the other four are left out before drawing.
    EXPECT_EQ(Graphics::Stats().drawCalls, 2);
    EXPECT_THAT(picture.At(32, 32), IsColor(kBlack));
    EXPECT_THAT(picture.At(1, 10), IsColor(kGreen));
}

TEST_F(Pipeline, CamerasDrawByDepthIntoTheirRectanglesAndTargets) {
    const auto inset = AddPixelCamera();
    inset->depth = 1;
    // The top left quarter by width and height: pixels 0 to 16 across and 48 to 64 up.
    inset->rect = {0, 0.75f, 0.25f, 0.25f};
    inset->backgroundColor = kBlue;
    // Sees no layer at all, so only its background colour appears.
    inset->cullingMask = 0;
    // The mask's bit 0 admits layer 0 alone, which hides the green square in layer 1 from the main
    // camera.
    AddPixelCamera()->cullingMask = 1;

    const auto monitor = AddPixelCamera();
    // The lowest depth draws first, so the texture is finished before the main camera shows it on
    // the white square.
    monitor->depth = -1;
    monitor->cullingMask = 2;
    monitor->backgroundColor = kRed;
    monitor->targetTexture = Asset::Create<RenderTexture>(RenderTexture::Description{16, 16, 24, {}, 4});
    AddSquare({48, 48, 0}, 32, kGreen)->Owner().SetLayer(1);
    AddSquare({32, 32, 0}, 32, kWhite)->properties.SetTexture("_MainTex", monitor->targetTexture);

    const Image picture = Picture();
    EXPECT_THAT(picture.At(8, 56), IsColor(kBlue));
    // The green square covers this point in the world, but only the monitor's camera sees its
    // layer.
    EXPECT_THAT(picture.At(56, 56), IsColor(kBlack));
    // The white square spans 16 to 48 and shows the monitor's picture at half size. Pixel 24 is a
    // quarter of the way in, where the monitor has only its background; pixel 40 is three quarters
    // in, where the green square is.
    EXPECT_THAT(picture.At(24, 24), IsColor(kRed));
    EXPECT_THAT(picture.At(40, 40), IsColor(kGreen));
    // The target is 16 pixels wide, so the green square from 32 to 64 falls on 8 to 16.
    EXPECT_THAT(monitor->targetTexture->ReadPixels().At(12, 12), IsColor(kGreen));
}

TEST_F(Pipeline, ACamerasPointsAndRaysAgreeWithItsPicture) {
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({5, 6, -7});
    camera->GetTransform().LookAt({});
    // A rectangle that does not start at the left edge shows up any conversion that forgets its
    // offset or its changed aspect ratio.
    camera->rect = {0.25f, 0, 0.75f, 1};
    const Vector3 point(1.5f, 2, 0.5f);
    AddSquare(point, 1.5f, kRed);

    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        EXPECT_THAT(Picture().At(onScreen.x, onScreen.y), IsColor(kRed));
        // The z of a screen point carries the depth, without which the way back to the world would
        // not be defined.
        EXPECT_LT(Vector3::Distance(camera->ScreenToWorldPoint(onScreen), point), 1e-3f);
        const Ray ray = camera->ScreenPointToRay(onScreen.XY());
        // Measured from the ray's own origin, because under an orthographic projection rays do not
        // all start from one point.
        EXPECT_LT(Vector3::Distance(ray.At(Vector3::Distance(ray.origin, point)), point), 1e-3f);
    }
}

TEST_F(Pipeline, FogAndProbesAreThoseOfTheActiveScene) {
    AddPixelCamera();
    AddSquare({32, 32, 0}, 20, kWhite, "Engine/Lit");
    // Kept so that the scene holding the camera and the square can be made active again.
    const auto clear = Scenes::Active();
    m_package.Write("Dock.probes", R"([{"position": [32, 32, 0], "color": "#FF0000"},
                                       {"position": [90, 0, 0], "color": "#00FF00"}])");
    // The object is inactive, yet its settings are expected to count for the scene.
    m_package.Write("Mist.plinth", R"({"objects": [{"name": "Look", "active": false, "components": [
        {"type": "SceneLighting", "settings": {"fog": true, "fogMode": "Linear", "fogColor": "#0000FF",
                                               "fogEndDistance": 20, "lightProbes": "Dock.probes"}}]}]})");
    Scenes::SetActive(SceneLoader::Load("Mist", LoadSceneMode::Additive));
    // The probe at the square's place makes the white surface red, and blue fog then takes half of
    // it. The green probe is farther off and adds nothing.
    EXPECT_THAT(Picture().At(32, 32), IsColor({0.5f, 0, 0.5f}));

    Scenes::SetActive(clear);
    EXPECT_FALSE(RenderSettings::Current().fog);
}

class BentRenderer final : public Renderer {
public:
    // Bounds wide enough to keep the renderer in view wherever its bones move the vertices.
    Bounds WorldBounds() const override { return {{}, Vector3::One() * 100}; }
    DrawCall PrepareGeometry(const Camera&) override { return {.mesh = mesh.Get(), .bones = bones}; }

    Handle<Mesh> mesh;
    std::vector<Matrix4x4> bones;
};

TEST_F(Pipeline, BonesMoveVerticesAndEachSubMeshTakesItsMaterial) {
    AddPixelCamera();
    MeshData data{.vertices = {{0, 0, 0}, {0, 20, 0}, {20, 0, 0}, {20, 20, 0}},
                  .subMeshes = {{0, 1, 2}, {1, 3, 2}}};
    // Each vertex hangs half on bone 0 and half on bone 99. Bone 0 stays in place and bone 99
    // moves by 60, so the mesh shifts by 30 and spans 30 to 50.
    data.boneWeights.assign(4, {{0, 99}, {0.5f, 0.5f}});
    const auto renderer = SceneObject::Create("Bent")->AddComponent<BentRenderer>();
    renderer->mesh = Asset::Create<Mesh>(data);
    renderer->bones.resize(100);
    renderer->bones[99] = Matrix4x4::TRS({60, 0, 0}, {}, Vector3::One());
    const auto unlit = BuiltIn::GetMaterial("Engine/Unlit");
    renderer->SetSharedMaterials({unlit, unlit});
    // Both slots share one material. Asking for own materials gives the renderer copies, so the
    // colour changes in the second slot only and the shared material stays white.
    renderer->OwnMaterials()[1]->SetMainColor(kGreen);

    const Image picture = Picture();
    // Nothing is left where the mesh would lie without its bones.
    EXPECT_THAT(picture.At(5, 5), IsColor(kBlack));
    // This is (5, 5) within the mesh, in the first triangle; (45, 15) is (15, 15) and lies in the
    // second.
    EXPECT_THAT(picture.At(35, 5), IsColor(kWhite));
    EXPECT_THAT(picture.At(45, 15), IsColor(kGreen));
    EXPECT_EQ(renderer->OwnMaterials()[1]->MainColor(), kGreen);
    EXPECT_EQ(unlit->MainColor(), kWhite);
}

// A feature whose passes are plain functions, so that a test can state what happens at which
// event.
struct Steps : RendererFeature {
    struct Step : RenderPass {
        void Execute(RenderContext& context) override { run(context); }
        std::function<void(RenderContext&)> run;
    };

    void Add(int event, std::function<void(RenderContext&)> run) {
        steps.emplace_back().event = event;
        steps.back().run = std::move(run);
    }

    void AddRenderPasses(Camera&, std::vector<RenderPass*>& passes) override {
        // Hands out pointers into the vector. Adding a step later could move the elements and
        // leave those pointers dangling, so the tests add all steps before the pipeline gets the
        // feature.
        for (Step& step : steps)
            passes.push_back(&step);
    }

    std::vector<Step> steps;
};

TEST_F(Pipeline, HandlersAndPassesRunInOrderAndAFailureEndsOnlyItself) {
    AddPixelCamera();
    AddSquare({16, 32, 0}, 10, kRed);
    AddSquare({48, 32, 0}, 10, kGreen, "Engine/Sprite");
    std::vector<std::string> order;
    using Handler = Delegate<void(Camera&)>;
    // Rendering from inside a render is refused with an error, which also keeps this handler from
    // calling itself without end. The capture in the second handler is refused likewise.
    const Handler first = [&](Camera& camera) { order.push_back("first"), camera.Render(); };
    const Handler second = [&](Camera&) { order.push_back("second"), Graphics::CaptureScreen(); };
    RenderPipeline::BeginCameraRendering() += first;
    RenderPipeline::BeginCameraRendering() += second;
    const ScopeExit removed([&] {
        RenderPipeline::BeginCameraRendering() -= first;
        RenderPipeline::BeginCameraRendering() -= second;
    });

    const auto grab = RenderTexture::GetTemporary({.width = 64, .height = 64});
    auto feature = std::make_unique<Steps>();
    // Added from the highest event down, so the order seen later can only come from sorting by
    // event.
    for (int event : {600, 550, 500, 100}) {
        feature->Add(event, [&, event](RenderContext& context) {
            order.push_back(std::to_string(event));
            // Leaves an empty viewport behind before failing; the drawing that follows must not
            // suffer from it.
            context.SetViewport({});
            throw StateError("failed");
        });
    }
    // Runs between the opaque and the blended things: the copy holds the red square but not yet
    // the green one.
    feature->Add(450, [&](RenderContext& context) {
        CommandBuffer commands;
        commands.SetTarget(grab);
        commands.Blit(context.CameraTarget());
        context.Execute(commands);
    });
    RenderPipeline::AddFeature(std::move(feature));

    EXPECT_THAT(Picture().At(48, 32), IsColor(kGreen));
    EXPECT_THAT(order, ElementsAre("first", "second", "100", "500", "600"));
    // One for each of the two handlers and one for each of the three passes that ran and threw.
    // The pass at 550 is not among them.
    EXPECT_EQ(m_log.Errors().size(), 5u);
    EXPECT_THAT(grab->ReadPixels().At(16, 32), IsColor(kRed));
    EXPECT_THAT(grab->ReadPixels().At(48, 32), IsColor(kBlack));
}

TEST_F(Pipeline, ACameraWithoutShadowsRunsNoShadowPassesAndAClearedOneDrawsNothingElse) {
    const auto camera = AddPixelCamera();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = kBlue;
    AddSquare({32, 32, 0}, 20, kRed);
    std::vector<int> ran;
    auto feature = std::make_unique<Steps>();
    for (int event : {RenderPassEvent::kAfterShadows, RenderPassEvent::kAfterOpaques})
        feature->Add(event, [&, event](RenderContext&) { ran.push_back(event); });
    RenderPipeline::AddFeature(std::move(feature));
    int hooks = 0;
    const Delegate<void(Camera&)> hook = [&](Camera&) { ++hooks; };
    RenderPipeline::BeginCameraRendering() += hook;
    const ScopeExit removed([&] { RenderPipeline::BeginCameraRendering() -= hook; });

    camera->renderShadows = false;
    EXPECT_THAT(Picture().At(32, 32), IsColor(kRed));
    // The step after the shadows is skipped along with the shadows; the later one still runs.
    EXPECT_THAT(ran, ElementsAre(RenderPassEvent::kAfterOpaques));

    ran.clear();
    hooks = 0;
    // Paints the background over the finished picture without running passes or handlers.
    RenderPipeline::ClearCamera(*camera);
    EXPECT_THAT(Graphics::ScreenTarget().ReadPixels().At(32, 32), IsColor(kBlue));
    EXPECT_THAT(ran, IsEmpty());
    EXPECT_EQ(hooks, 0);
}

TEST_F(Pipeline, AnObliqueProjectionClipsAtItsPlaneAndKeepsThePicture) {
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetEulerAngles({-20, 30, 0});
    const Matrix4x4 view = camera->WorldToCameraMatrix(), plain = camera->ProjectionMatrix();
    // Keeps what lies above y = 1.5 in the world, the camera looking up at it from below.
    const Vector3 normal = view.MultiplyVector(Vector3::Up());
    // The plane is given in the camera's space as a normal and an offset: the offset is minus the
    // dot product of the normal and any point on the plane, so points above it come out positive.
    const Vector4 plane(normal, -Vector3::Dot(normal, view.MultiplyPoint({0, 1.5f, 0})));
    const Matrix4x4 oblique = camera->CalculateObliqueMatrix(plane);

    // Depth after projection runs from -1 at the near plane to 1 at the far plane, and the oblique
    // matrix puts the given plane in place of the near one.
    const auto depth = [&](Vector3 world) { return oblique.ProjectPoint(view.MultiplyPoint(world)).z; };
    for (Vector3 world : {Vector3(0.5f, 1.5f, 4), {2, 1.5f, 9}, {-1, 1.5f, 30}})
        EXPECT_NEAR(depth(world), -1, 1e-4f) << world.z;
    for (Vector3 world : {Vector3(0.5f, 1.6f, 4), {2, 5, 9}, {-1, 100, 300}})
        EXPECT_TRUE(depth(world) > -1 && depth(world) < 1) << world.z;
    EXPECT_LT(depth({2, 1.4f, 9}), -1);
    // Only depth may change, so a point must keep its place in the picture. The camera looks along
    // negative z, hence the negative values.
    for (Vector3 inView : {Vector3(0.3f, 0.2f, -4), {-2, 1, -40}})
        EXPECT_TRUE(oblique.ProjectPoint(inView).XY() == plain.ProjectPoint(inView).XY()) << inView.z;
}

TEST_F(Pipeline, TransparentShadersCanReadTheDepthAndColourBehindThem) {
    const auto camera = AddPixelCamera();
    camera->requiresDepthTexture = camera->requiresOpaqueTexture = true;
    camera->nearClipPlane = 0;
    // With the near plane at 0 and the far one at 40, the red square 10 units away has a depth of
    // 10 / 40 = 0.25.
    camera->farClipPlane = 40;
    AddSquare({32, 32, 0}, 20, kRed);
    // The glass covers the whole picture and writes what it reads into its colour: the red behind
    // it goes to green, and the depth to blue. The last two screen parameters serve as one over
    // the size, turning pixels into texture coordinates.
    AddSquare({32, 32, -1}, 64, kWhite)->SharedMaterial()->SetShader(Asset::Create<Shader>(R"(#shader Glass
        #queue Transparent
        #pass
        #vertex
        void main() { gl_Position = ToClip(WorldPosition()); }
        #fragment
        uniform sampler2D _CameraDepthTexture, _CameraOpaqueTexture;
        void main() {
            vec2 uv = gl_FragCoord.xy * _ScreenParams.zw;
            fragColor = vec4(0, texture(_CameraOpaqueTexture, uv).r, texture(_CameraDepthTexture, uv).r, 1);
        })"));

    const Image picture = Picture();
    // Were the glass itself in the depth texture, one unit nearer, blue would be below 0.25.
    EXPECT_THAT(picture.At(32, 32), IsColor({0, 1, 0.25f}));
    // Outside the red square there is only the black background at the far plane, with depth 1.
    EXPECT_THAT(picture.At(2, 2), IsColor({0, 0, 1}));
}

} // namespace
