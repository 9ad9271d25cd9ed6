/*
 * Checks that renderer features are read from a renderer file and that the pipeline calls their
 * steps at the right times. TintFeature is both a feature and its own render pass, and writes each
 * call into a list of steps that the tests compare. The fixture writes a shader, a material and a
 * renderer file that refer to one another, makes the renderer current and hands back the feature
 * the pipeline is using. The step order matters: Configure creates the temporary texture that
 * Execute looks up.
 */
#include "base/text/Format.h"
#include "engine/assets/Resources.h"
#include "engine/graphics/pipeline/FeatureType.h"
#include "engine/graphics/pipeline/RenderContext.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/graphics/pipeline/RendererData.h"
#include "engine/graphics/shading/Material.h"
#include "support/engine/RenderTest.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Names both the temporary texture and the global shader texture through which it can be seen
// while the pass runs.
const PropertyId kCopy("_TestCopy");

struct TintSettings {
    static void Describe(TypeBuilder<TintSettings>& type) { type.Field<&TintSettings::shrink>("shrink"); }

    // Divides the width of the camera's target, so it must not be 0. A renderer file that leaves
    // it out gets a copy of full width.
    int shrink = 1;
};

/// Copies the camera's picture into a smaller temporary, and draws it back through a material.
struct TintFeature final : RendererFeature, RenderPass {
    // Only fields named here can be set from a renderer file; an entry with another key makes the
    // file fail to load.
    static void Describe(TypeBuilder<TintFeature>& type) {
        type.Field<&TintFeature::material>("material").Field<&TintFeature::settings>("settings");
    }

    void Create() override { steps.push_back("create"); }
    void Dispose() override { steps.push_back("dispose"); }
    // The list takes a plain pointer, so the feature has to outlive the rendering of the camera.
    void AddRenderPasses(Camera&, std::vector<RenderPass*>& passes) override { passes.push_back(this); }
    void SetupRenderPasses(Camera&, RenderContext&) override { steps.push_back("setup passes"); }

    void OnCameraSetup(RenderContext&) override { steps.push_back("camera setup"); }
    void Configure(RenderContext& context, const RenderTexture::Description& target) override {
        steps.push_back("configure " + std::to_string(target.width));
        // With a target 64 wide and a shrink of 4 the copy is 16 wide. The height of 0 is
        // deliberate: the texture is expected to come out one pixel high.
        context.GetTemporary(kCopy, {.width = target.width / settings.shrink, .height = 0});
    }
    void Execute(RenderContext& context) override {
        steps.push_back("execute");
        RenderTexture& copy = *context.FindTemporary(kCopy);
        // Packs both sizes into one number: 16 wide and 1 high gives 16001.
        seenSize = copy.Width() * 1000 + copy.Height();
        context.Blit(context.CameraTarget(), copy);
        // The camera's target cannot be read and written in one draw, hence the way through the
        // copy.
        context.Blit(copy, material.Get());
    }
    void OnCameraCleanup() override {
        steps.push_back("cleanup");
        // Records whether the temporary is still bound as a global at this point; the test checks
        // that it is gone once the frame has ended.
        globalDuringCleanup = static_cast<bool>(Shader::Globals().GetTexture(kCopy));
    }

    Handle<Material> material;
    TintSettings settings;
    std::vector<std::string> steps;
    int seenSize = 0;
    bool globalDuringCleanup = false;
};

// Ties the "type" text in renderer files to this struct. It also serves as the feature's name when
// an entry gives none.
const RegisterFeature<TintFeature> tint("TintFeature");

class Features : public RenderTest {
protected:
    /// A camera over a white square, and a renderer whose feature halves green and blue.
    TintFeature& UseTint(std::string_view entry = R"({"type": "TintFeature", "name": "Warm",
        "material": "./Warm.mat", "settings": {"shrink": 4}})") {
        m_package.Write("Art/Warm.shader", R"(#shader Test/Warm
            #pass
            uniform sampler2D _MainTex;
            varying vec2 vUv;
            #vertex
            void main() { vUv = aUv; gl_Position = FullScreenPosition(); }
            #fragment
            void main() { fragColor = texture(_MainTex, vUv) * vec4(1, 0.5, 0.5, 1); })");
        m_package.Write("Art/Warm.mat", R"({"shader": "./Warm.shader"})");
        // Doubled braces stand for single ones in the format string, and {0} is replaced by the
        // entry. Braces within the entry are not read as format.
        m_package.Write("Art/Look.renderer", Format(R"({{"features": [{0}]}})", entry));
        m_camera = AddPixelCamera();
        // Covers the whole 64-pixel picture, so any point shows the effect of the tint.
        AddSquare({32, 32, 0}, 64, kWhite);
        const auto renderer = Resources::Package().Load<RendererData>("Art/Look.renderer");
        RenderPipeline::SetRenderer(renderer);
        // The reference points into the renderer asset. One test still reads it after
        // SetRenderer(nullptr).
        return *renderer->Find<TintFeature>();
    }

    Handle<Camera> m_camera;
};

TEST_F(Features, ComeFromTheRendererFileWithTheirFieldsAndRunTheirStepsInOrder) {
    TintFeature& feature = UseTint();
    EXPECT_EQ(feature.name, "Warm");
    EXPECT_EQ(feature.settings.shrink, 4);

    EXPECT_THAT(Picture().At(10, 10), IsColor({1, 0.5f, 0.5f}));
    // "create" comes once, before the frame, and the other steps follow in the order of a single
    // rendered camera.
    EXPECT_THAT(feature.steps,
                ElementsAre("create", "setup passes", "camera setup", "configure 64", "execute", "cleanup"));
    EXPECT_EQ(feature.seenSize, 16001);
    EXPECT_TRUE(feature.globalDuringCleanup);
    EXPECT_FALSE(Shader::Globals().GetTexture(kCopy));

    // Replacing the renderer is what disposes of its features.
    RenderPipeline::SetRenderer(nullptr);
    EXPECT_EQ(feature.steps.back(), "dispose");
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(Features, StayOutOfCamerasThatDoWithoutThemOrWhileInactive) {
    TintFeature& feature = UseTint(R"({"type": "TintFeature", "material": "./Warm.mat"})");
    EXPECT_EQ(feature.name, "TintFeature");

    m_camera->useRendererFeatures = false;
    EXPECT_THAT(Picture().At(10, 10), IsColor(kWhite));
    m_camera->useRendererFeatures = true;
    feature.isActive = false;
    EXPECT_THAT(Picture().At(10, 10), IsColor(kWhite));
    // Neither switch lets any step of the pass run, not even the setup.
    EXPECT_THAT(feature.steps, ElementsAre("create"));
}

TEST_F(Features, ACameraDrawnWithoutHooksStillRunsItsPasses) {
    TintFeature& feature = UseTint();
    int hooks = 0;
    RenderPipeline::BeginCameraRendering() += [&](Camera&) { ++hooks; };
    RenderPipeline::RenderCamera(*m_camera, RenderPipeline::CameraHooks::Skip);
    EXPECT_EQ(hooks, 0);
    // Skipping the hooks leaves the passes alone, so the feature has run once although no handler
    // was called.
    EXPECT_EQ(std::ranges::count(feature.steps, "execute"), 1);
    m_camera->Render();
    EXPECT_EQ(hooks, 1);
    // The handler refers to a local variable and must be gone before the test returns. As an
    // unnamed lambda it cannot be taken off by itself, so the whole list is cleared.
    RenderPipeline::BeginCameraRendering().Clear();
}

TEST_F(Features, ABadRendererFileNamesWhatIsWrong) {
    // An unknown type, an unknown field and a value of the wrong kind inside nested settings. The
    // message has to name the culprit in each case.
    for (const auto& [entry, fault] :
         {std::pair{R"({"type": "Sparkle"})", "Sparkle"},
          {R"({"type": "TintFeature", "glow": 1})", "glow"},
          {R"({"type": "TintFeature", "settings": {"shrink": "x"}})", "shrink"}}) {
        // Drops the error of the previous entry, so that exactly one is left to count.
        m_log.Clear();
        m_package.Write("Art/Bad.renderer", Format(R"({{"features": [{0}]}})", entry));
        EXPECT_FALSE(Resources::Package().Load<RendererData>("Art/Bad.renderer")) << entry;
        ASSERT_EQ(m_log.Errors().size(), 1u) << entry;
        EXPECT_THAT(m_log.Errors()[0], testing::HasSubstr(fault));
    }
}

} // namespace
