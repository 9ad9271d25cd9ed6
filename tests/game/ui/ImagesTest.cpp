/*
 * Checks the image components that load their pictures and effects through the script side. Assets
 * are added first, Start brings up the scripts, and Lua passed to Run makes the calls, after which
 * frames are played until the loads have come in. Several tests finish by destroying what they
 * made and asking whether each loaded asset was given back.
 */
#include "ScriptAssetsTest.h"

#include "engine/canvas/images/SpriteRenderer.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/graphics/shading/Material.h"
#include "game/ui/images/CorvidImage.h"
#include "game/ui/images/LazyLoadParticle.h"

namespace Game {
namespace {

using ImagesTest = Testing::ScriptAssetsTest;

TEST_F(ImagesTest, AParallaxMaterialGetsTheSpritesCorners) {
    const auto image = SceneObject::Create("Image")->AddComponent<CorvidImage>();
    // The qualified call goes straight to Image's SetSprite, past whatever CorvidImage declares
    // under that name. The sprite covers (2, 4) to (4, 6) of an 8 by 8 texture, so its corners are
    // (0.25, 0.5) and (0.5, 0.75).
    image->UI::Image::SetSprite(
        Asset::Create<Sprite>(Asset::Create<Texture2D>(8, 8), Sprite::Shape{{2, 4, 2, 2}}));
    image->material = Asset::Create<Material>(Shader::Find("Engine/Sprite"));
    EXPECT_EQ(image->CurrentMesh().vertices.at(0).uv2, Vector2());

    // Having the property is what counts, not its value: even 0 makes the mesh carry the corners
    // in uv1 and uv2 and the wrap mode in uv3.
    image->material->SetFloat("_ParallaxOffset", 0);
    for (const UI::UIVertex& vertex : image->CurrentMesh().vertices) {
        EXPECT_EQ(vertex.uv1, Vector2(0.25f, 0.5f));
        EXPECT_EQ(vertex.uv2, Vector2(0.5f, 0.75f));
        EXPECT_EQ(vertex.uv3, Vector2(1, 0));
    }
    image->SetWrapMode(CorvidImage::WRAP_MODE::MIRROR);
    EXPECT_EQ(image->CurrentMesh().vertices.at(0).uv3, Vector2(2, -1));
}

TEST_F(ImagesTest, AShieldKeepsItsSpriteThroughAFailedLoad) {
    AddPicture("UI/a.png");
    Start();
    // buoy is a global because a later Run destroys it. The second picture was never added, so
    // that load fails while the first one's sprite has to stay.
    Run(R"(
        buoy = Engine.SceneObject.New("Buoy")
        local shield = buoy:AddComponent(Engine.UI.CorvidSpriteRendererShield)
        Assets:SetSpriteRendererSprite(shield, "UI/a.png")
        Assets:SetSpriteRendererSprite(shield, "UI/none.png")
    )");
    Play(10);
    EXPECT_TRUE(SceneObject::FindOfType<SpriteRenderer>()->sprite);
    Run("Engine.Object.Destroy(buoy)");
    EXPECT_TRUE(AllIsReleased());
}

TEST_F(ImagesTest, LazyLoadersWaitForTheirSwitchesAndGiveBackWhatTheyTook) {
    AddPicture("UI/a.png");
    Testing::AddAsset("Glow.prefab", R"({"name": "Glow"})");
    Start();
    const auto panel = Spawn(R"({"name": "Panel", "components": [
        {"type": "CorvidImage"}, {"type": "LazyLoadImage", "_isLazyLoad": true, "_spritePath": "UI/a.png"},
        {"type": "LazyLoadSfx", "_sfxPath": "Glow.prefab", "_loadType": 2, "_localPosition": [1, 2, 3]}]})");
    // Lua's error is passed as the callback wherever none may run: while the switches are off, for
    // the destroyed clone, and for the second Load on the same effect. The image loads only once
    // its switch is on and the panel has been activated again.
    Run(R"lua(
        panel = Engine.SceneObject.Find("Panel(Clone)")
        local image, effect = panel:GetComponent(Engine.UI.CorvidImage), panel:GetComponent(Engine.UI.LazyLoadSfx)
        panel:GetComponent(Engine.UI.LazyLoadImage):Load()
        effect:Load(error)
        assert(image.sprite == nil)

        Util.EnableImageLazyLoad, Util.EnableSfxLazyLoad = true, true
        panel:SetActive(false)
        panel:SetActive(true)
        assert(image.sprite.name == "a")

        local doomed = Engine.Object.Instantiate(panel)
        doomed:GetComponent(Engine.UI.LazyLoadSfx):Load(error)
        Engine.Object.DestroyImmediate(doomed)
        effect:Load(function() loaded = true end)
        effect:Load(error)
    )lua");
    ASSERT_TRUE(PlayUntil("loaded"));
    // Two Load calls were made on the effect, yet one child may exist.
    ASSERT_EQ(panel->GetTransform().ChildCount(), 1);
    EXPECT_EQ(panel->GetTransform().Child(0).LocalPosition(), Vector3(1, 2, 3));
    Destroy(panel);
    EXPECT_TRUE(AllIsReleased());
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(ImagesTest, AParticlePlaceholderReportsItsLife) {
    Start();
    // Each event is appended to a string kept per particle path, so the strings record both the
    // order of events and the code sent with each.
    Run(R"(
        heard = {}
        for _, name in ipairs { "AWAKE", "ENABLE", "DISABLE", "DESTROY", "PRELOAD" } do
            GameEventManager.Instance:RegisterEvent("LAZY_LOAD_PARTICLE_" .. name, function(code, path)
                heard[path] = (heard[path] or "") .. name .. code .. " "
            end)
        end
    )");
    const auto root = Spawn(R"({"name": "Root", "children": [
        {"name": "Good", "components": [{"type": "LazyLoadParticle", "particlePath": "good"}],
         "children": [{"name": "Baked", "components": [{"type": "LazyLoadSfx"}]}]},
        {"name": "Bad", "components": [{"type": "LazyLoadParticle", "particlePath": "bad", "editorErrorType": 3}],
         "children": [{"name": "Baked"}]}]})");
    const auto placeholders = root->GetComponentsInChildren<LazyLoadParticle>();
    // Both placeholders have a child called Baked. The first one's carries a LazyLoadSfx and no
    // particle is reported, while the second one's is a plain object and is returned.
    EXPECT_FALSE(placeholders[0]->IsParticleExist());
    EXPECT_TRUE(placeholders[1]->GetParticleGo());
    for (const auto& placeholder : placeholders)
        placeholder->PreloadParticle();

    root->SetActive(false);
    Step(1, 2.5);
    // Hidden time runs on while the root is inactive.
    EXPECT_NEAR(placeholders[0]->GetHideTime(), 2.5, 1e-3);
    DestroyImmediate(root);
    Play();
    // PRELOAD is expected ahead of AWAKE although PreloadParticle is called after Spawn, so the
    // order heard is not the order of the calls. The placeholder with error type 3 reports its
    // AWAKE with that code and nothing else.
    Run(R"(assert(heard.good == "PRELOAD0 AWAKE0 ENABLE0 DISABLE0 DESTROY0 " and heard.bad == "AWAKE3 ", heard.good))");
}

} // namespace
} // namespace Game
