/*
 * Checks a controller that gives a model its own copies of its materials, so that colours, floats,
 * textures and keywords can change without touching the shared originals. On being added it picks
 * the renderers to drive and caches their materials and shaders by renderer index and slot; the
 * setters then work through those caches. Tests compare the copies with the originals, swap
 * materials and shaders and restore them, and check what survives the controller's removal.
 * Destroyed objects go away only with a step, so the tests step before looking.
 */
#include "engine/particles/ParticleSystemRenderer.h"
#include "game/render/materials/DynamicMaterialController.h"
#include "game/render/materials/DynamicMaterialControllerFake.h"
#include "support/engine/RenderTest.h"

namespace Game {
namespace {

using namespace Testing;

const int kColorId = PropertyId("_Color").Number();

// The caustic texture is static and shared by all controllers, so it is cleared both before and
// after each test.
class MaterialController : public RenderTest {
protected:
    MaterialController() { DynamicMaterialController::CausticTexture = nullptr; }
    ~MaterialController() override { DynamicMaterialController::CausticTexture = nullptr; }

    // The same source as the plain unlit shader under another name, so any difference in treatment
    // comes from the name alone.
    static Handle<Shader> EffectShader() {
        ShaderSource source = Shader::Find("Engine/Unlit")->Source();
        source.name = "Corvid/SFX/Glow";
        return Asset::Create<Shader>(std::move(source));
    }

    /// A model whose renderers draw with these materials, one renderer a list.
    static Handle<SceneObject> Model(const std::vector<std::vector<Handle<Material>>>& renderers) {
        const auto root = SceneObject::Create("Model");
        for (const auto& materials : renderers) {
            const auto part = SceneObject::Create("Part", root->GetTransform());
            part->AddComponent<MeshRenderer>()->SetSharedMaterials(materials);
        }
        return root;
    }

    Handle<Material> m_shared = Asset::Create<Material>(Shader::Find("Engine/Unlit"));
};

TEST_F(MaterialController, ColoursOnlyItsOwnModelAndLeavesTheTemplateAsItWas) {
    AddPixelCamera();
    const auto left = AddSquare({16, 32, 0}, 16, kWhite);
    const auto right = AddSquare({48, 32, 0}, 16, kWhite);
    const Handle<Material> shared = left->SharedMaterial();
    right->SetSharedMaterial(shared);
    // A snapshot to compare with later, since the shared material itself is what might be changed.
    const Handle<Material> before = shared->Copy();

    const auto controller = left->Owner().AddComponent<DynamicMaterialController>();
    controller->SetAllMaterialColor(kColorId, kRed);
    const Image picture = Picture();
    EXPECT_THAT(picture.At(16, 32), IsColor(kRed));
    EXPECT_THAT(picture.At(48, 32), IsColor(kWhite));

    const Handle<Material> copy = controller->GetMaterial(0, 0);
    // Plants the shared original among the cached materials: cleaning up must destroy the
    // controller's own copy and still spare this one.
    controller->cachedMaterials.push_back({shared});
    Destroy(controller);
    Step();
    EXPECT_FALSE(copy);
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->GetColor("_Color"), before->GetColor("_Color"));
    // The right square still draws with the original, so destroying it would show here.
    EXPECT_THAT(Picture().At(48, 32), IsColor(kWhite));
}

// The first renderer starts with the effect shader and is skipped, though its second slot is
// plain. The second starts plain and is driven whole, effect and empty slots included. The
// particle renderer is left out despite its plain material.
TEST_F(MaterialController, OnlyTheFirstSlotDecidesWhichRenderersItDrives) {
    const auto effect = Asset::Create<Material>(EffectShader());
    const auto model = Model({{effect, m_shared}, {m_shared, effect, nullptr}});
    model->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(m_shared);
    const auto controller = model->AddComponent<DynamicMaterialController>();

    ASSERT_EQ(controller->cachedRenderers.size(), 1u);
    ASSERT_EQ(controller->cachedMaterials.at(0).size(), 3u);
    EXPECT_EQ(controller->cachedShaders[0][1], effect->GetShader());
    // An empty slot keeps its place in the caches, so slot numbers still match those of the
    // renderer.
    EXPECT_FALSE(controller->GetMaterial(0, 2));
    EXPECT_FALSE(controller->cachedShaders[0][2]);
    // Only renderer 0 is driven, so {1, 0} is out of range just like the negative indices and slot
    // 99; each gives an empty handle.
    for (auto [i, j] : {std::pair{-1, 0}, {0, 99}, {1, 0}, {0, -1}})
        EXPECT_FALSE(controller->GetMaterial(i, j)) << i << ", " << j;

    // Setting a property the shader lacks, or a number that belongs to none, must neither fail nor
    // add the property.
    controller->SetAllMaterialFloat(PropertyId("_Cutoff").Number(), 0.25f);
    controller->SetAllMaterialFloat(123456, 1);
    EXPECT_NE(controller->GetMaterial(0, 0), m_shared);
    EXPECT_FALSE(controller->GetMaterial(0, 0)->HasProperty("_Cutoff"));
    EXPECT_TRUE(controller->HasProperty(0, 0, "_MainTex"));
    EXPECT_FALSE(controller->HasProperty(0, 2, kColorId));
}

TEST_F(MaterialController, UsesAPresetListAndRemovesItselfWithoutRenderers) {
    const auto effect = Asset::Create<Material>(EffectShader());
    const auto model = Model({{effect}});
    // Inactive so that the list can be filled before the controller starts; the lookup below
    // passes true to find renderers on inactive objects.
    model->SetActive(false);
    const auto controller = model->AddComponent<DynamicMaterialControllerFake>();
    controller->cachedRenderers = {model->GetComponentInChildren<MeshRenderer>(true)};
    model->SetActive(true);
    // The controller's own search would skip this effect material, but a preset list is taken as
    // it stands.
    EXPECT_NE(controller->GetMaterial(0, 0), effect);

    // With nothing to drive, the controller destroys itself, and the handle is empty after one
    // step.
    const auto empty = SceneObject::Create("Empty")->AddComponent<DynamicMaterialController>();
    Step();
    EXPECT_FALSE(empty);
}

TEST_F(MaterialController, SetsTheSwitchTexturesOnlyWhenTheyTurnOn) {
    const auto controller = Model({{m_shared}})->AddComponent<DynamicMaterialController>();
    const Handle<Material> copy = controller->GetMaterial(0, 0);
    // Cleared first, so that a texture found later must have come from the controller.
    copy->SetTexture("_CausticsTex", nullptr);
    copy->SetTexture("_MatcapTex", nullptr);
    const auto caustic = Asset::Create<Texture2D>(1, 1);
    DynamicMaterialController::CausticTexture = caustic;

    controller->SetCaustic(true);
    EXPECT_EQ(copy->GetTexture("_CausticsTex"), caustic);
    copy->SetTexture("_CausticsTex", nullptr);
    // The switch is already on, so the texture is not set again and stays null while the keyword
    // remains.
    controller->SetCaustic(true);
    EXPECT_FALSE(copy->GetTexture("_CausticsTex"));
    EXPECT_TRUE(copy->IsKeywordEnabled("_CAUSTICS_ON"));
    // Only a change from off to on sets the texture, hence the round trip.
    controller->SetCaustic(false);
    EXPECT_FALSE(copy->IsKeywordEnabled("_CAUSTICS_ON"));
    controller->SetCaustic(true);
    EXPECT_EQ(copy->GetTexture("_CausticsTex"), caustic);

    const auto matcap = Asset::Create<Texture2D>(1, 1);
    // Turns the switch on without a texture, so the next call sees no change and leaves its matcap
    // unused until the switch has been off.
    controller->SetMatcap(true);
    controller->SetMatcapTexture(true, matcap);
    EXPECT_NE(copy->GetTexture("_MatcapTex"), matcap);
    controller->SetMatcapTexture(false, matcap);
    controller->SetMatcapTexture(true, matcap);
    EXPECT_EQ(copy->GetTexture("_MatcapTex"), matcap);
    EXPECT_TRUE(copy->IsKeywordEnabled("_MATCAP_LIGHT_ON"));

    controller->SetAbsBlackEnable(true);
    EXPECT_TRUE(copy->IsKeywordEnabled("_BLACK_ABS"));
}

TEST_F(MaterialController, SwapsMaterialsAndShadersAndGivesThemBack) {
    const auto model = Model({{m_shared, m_shared}});
    const auto renderer = model->GetComponentInChildren<MeshRenderer>();
    const auto controller = model->AddComponent<DynamicMaterialController>();
    const Handle<Material> first = controller->GetMaterial(0, 0);
    const auto other = Asset::Create<Material>(Shader::Find("Engine/Lit"));

    // Changes the shader on the controller's copies in place; the materials in the renderer's
    // slots stay the same objects.
    controller->ReplaceShader(other->GetShader());
    EXPECT_EQ(first->GetShader(), other->GetShader());
    controller->RestoreCachedShader();
    EXPECT_EQ(first->GetShader(), m_shared->GetShader());

    // Puts the given material itself into both slots. The setters go on writing to the cached
    // copies, so the blue shows only after the restore and the replacement stays white.
    controller->ReplaceMaterial(other);
    EXPECT_EQ(renderer->SharedMaterials(), (std::vector<Handle<Material>>{other, other}));
    controller->SetAllMaterialColor(kColorId, kBlue);
    EXPECT_EQ(other->GetColor("_Color"), kWhite);
    controller->RestoreCachedMaterial();
    EXPECT_EQ(renderer->SharedMaterial(), first);
    EXPECT_EQ(first->GetColor("_Color"), kBlue);

    // With true the swap is permanent: the old copies are destroyed, and the cached materials and
    // shaders now follow the replacement.
    controller->ReplaceMaterial(other, true);
    Step();
    EXPECT_FALSE(first);
    const Handle<Material> rebuilt = controller->GetMaterial(0, 1);
    EXPECT_EQ(rebuilt->GetShader(), other->GetShader());
    EXPECT_EQ(renderer->SharedMaterials().at(1), rebuilt);
    EXPECT_EQ(controller->cachedShaders[0][1], other->GetShader());
}

} // namespace
} // namespace Game
