/*
 * Runs Lua snippets against the script-side asset helper and checks that sprites, prefabs, pools
 * and callbacks behave and that no reference is left over. The fixture writes small assets and
 * then starts the game; a test runs a script, plays frames until its globals show that the loads
 * are done, drops what it holds and expects AllIsReleased. Results are passed between snippets
 * through Lua globals, since locals end with their snippet. The last test mixes the same
 * operations at random to reach orders that the others do not spell out.
 */
#include "ScriptAssetsTest.h"

#include "base/text/Format.h"
#include "game/ui/localisation/LocalizationConfigManager.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AssetHelperTest : public Testing::ScriptAssetsTest {
protected:
    AssetHelperTest() {
        // Only "a" has a Korean picture, so a request for the Korean "b" or "c" has to fall back
        // to the plain one.
        for (const char* name : {"a", "b", "c", "Localization/KO/a"})
            AddPicture(Format("UI/{0}.png", name));
        // Eleven prefabs are one more than the panel cache keeps, which is what pushes the first
        // panel out.
        for (int number = 1; number <= 11; ++number)
            Testing::AddAsset(Format("P{0}.prefab", number), R"({"name": "Thing"})");
        // The file exists but cannot be read as a picture, a different failure from a path that is
        // not there.
        Testing::AddAsset("UI/broken.png", "no picture");
        Testing::AddAsset("Arms.mask", R"({"paths": ["Spine/Arm"]})");
        Testing::AddAsset("Note.txt", "hello");
        Testing::AddAsset("Rise.asset", R"({"curve": [[0, 1], [1, 3]]})");
        Testing::AddAsset(LocalizationConfigManager::kTablePath, "{}");
        // Comes last, so the game starts with its assets and the localisation table in place.
        Start();
    }
};

TEST_F(AssetHelperTest, AnImageEndsWithTheLastSpriteAskedForAndEveryCallbackRuns) {
    // Each image is given a second sprite while its first is still loading, so the later request
    // has to win whichever load finishes first. The callback for "1" raises an error after making
    // its mark; "2" waits for the same picture and must be called all the same.
    Run(R"(
        one, two, heard = NewImage(), NewImage(), ""
        local function note(mark) return function() heard = heard .. mark end end
        Assets:SetImageSpriteAsync(one, "UI/a.png", function() note "1"() error("careless") end)
        Assets:SetImageSpriteAsync(two, "UI/b.png", note "")
        Assets:SetImageSpriteAsync(two, "UI/a.png", note "2")
        Assets:SetImageSpriteAsync(one, "UI/c.png", note "")
        assert(one.sprite == nil)
    )");
    ASSERT_TRUE(PlayUntil("heard == '12' and one.sprite and two.sprite"));
    // Further frames give a late load the chance to overwrite the sprites wrongly before they are
    // checked.
    Play(10);
    // The superseded "b" is no longer held. Clearing one image and destroying the other are the
    // two ways an image gives up its sprite, and both must release it.
    Run(R"(
        assert(one.sprite.name == "c" and two.sprite.name == "a" and not Assets:IsSpriteLoaded("UI/b.png"))
        one:SetSprite(nil)
        Engine.Object.Destroy(two.gameObject)
    )");
    EXPECT_TRUE(AllIsReleased());
    EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("careless")));
}

TEST_F(AssetHelperTest, ALocalisedSpriteFallsBackButKeepsItsKey) {
    // The paths name JA while the language is KO, so the folder is swapped first. There is no
    // Korean "b", so the picture shown is the plain one, yet it is registered under the Korean
    // path that was looked for.
    Run(R"(
        Gameplay.CGameSetting.CurLanguage = "KO"
        now, later = NewImage(), NewImage()
        Assets:SetImageSprite(now, "UI/Localization/JA/b.png")
        Assets:SetImageSpriteAsync(later, "UI/Localization/JA/c.png", nil)
        assert(now.sprite.name == "b" and Assets:IsSpriteLoaded("UI/Localization/KO/b.png"))
    )");
    ASSERT_TRUE(PlayUntil("later.sprite and Assets:IsSpriteLoaded('UI/Localization/KO/c.png')"));
    // A sprite that cannot be loaded and an empty path both clear the image, and with it the
    // reference to the sprite before.
    Run(R"(Assets:SetImageSprite(now, "UI/broken.png") Assets:SetImageSprite(later, "") assert(now.sprite == nil))");
    EXPECT_TRUE(m_log.Contains("Lua LoadAsset Sprite UI/broken.png : "));
    EXPECT_TRUE(AllIsReleased());
}

TEST_F(AssetHelperTest, SharedLoadsServeEveryCallbackAndPostponeAnUnload) {
    Run(R"(
        calls = 0
        local function count(prefab) calls = calls + 1; Engine.Object.Instantiate(prefab) end
        Assets:LoadPrefabAsync("P1.prefab", count)
        Assets:LoadPrefabAsync("P1.prefab", count)
        Assets:LoadPrefabsAsync({ "P1.prefab", "P2.prefab", "P2.prefab" }, function(all) batch = all end)
        Assets:UnloadAsset("P1.prefab")
        Assets:LoadTextAssetAsync("Note.txt", function(note) text = note.text end)
        assert(Assets:LoadCurveObj("Rise.asset"):GetCurve():Evaluate(1) == 3)
        assert(Assets:LoadAnimatorAvatarMask("Arms.mask").paths[1] == "Spine/Arm")
    )");
    ASSERT_TRUE(PlayUntil("calls == 1 and batch and text == 'hello'"));
    // A path listed twice in a batch yields the same object in both places, and naming it once in
    // the unload is enough.
    Run(R"(assert(batch[2] == batch[3]) Assets:UnloadAssets { "P2.prefab", "Rise.asset", "Arms.mask" })");
    EXPECT_TRUE(AllIsReleased());
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(AssetHelperTest, NoLoadIsLeftHanging) {
    // A prefab that does not exist answers at once, inside the call, so both failures are counted
    // before any frame is played. The other two loads are unloaded while still under way, and
    // their callbacks must come as well, with nil. The assertion stands before the count, so a
    // callback that received an asset would not be counted.
    Run(R"(
        failed = 0
        local function expectNothing(asset) assert(asset == nil) failed = failed + 1 end
        Assets:LoadPrefabAsync("Unknown.prefab", expectNothing)
        Assets:LoadPrefabAsync("Unknown.prefab", expectNothing)
        assert(failed == 2)

        Assets:LoadPrefabAsync("P1.prefab", expectNothing)
        Assets:SetImageSpriteAsync(NewImage(), "UI/a.png", expectNothing)
        Assets:UnloadAssets { "P1.prefab", "UI/a.png" }
    )");
    EXPECT_TRUE(PlayUntil("failed == 4"));
}

TEST_F(AssetHelperTest, ThePanelCacheKeepsTenAndSurvivesCarelessScripts) {
    // Returning the eleventh panel destroys the oldest, while the second stays alive and active.
    // The careless cases follow: a panel returned twice is still handed out intact, one destroyed
    // while parked is replaced by a new one, and one destroyed while in use can still be returned.
    // None of them may keep a reference once the pool is cleared.
    Run(R"(
        local IsAlive, panels = Engine.Object.IsAlive, {}
        for number = 1, 11 do
            local path = "P" .. number .. ".prefab"
            panels[number] = Assets:LoadPanelPrefabPool(path)
            Assets:UnLoadPanelPrefabPool(path, panels[number])
        end
        assert(not IsAlive(panels[1]) and panels[2].activeSelf)

        Assets:UnLoadPanelPrefabPool("P2.prefab", panels[2])
        assert(Assets:LoadPanelPrefabPool("P2.prefab") == panels[2] and IsAlive(panels[2]))
        Assets:UnLoadPanelPrefabPool("P2.prefab", panels[2])

        Engine.Object.DestroyImmediate(panels[3])
        local again = Assets:LoadPanelPrefabPool("P3.prefab")
        Assets:UnLoadPanelPrefabPool("P3.prefab", again)
        assert(IsAlive(again))

        local lost = Assets:LoadPanelPrefabPool("P4.prefab")
        Engine.Object.DestroyImmediate(lost)
        Assets:UnLoadPanelPrefabPool("P4.prefab", lost)
        Assets:ClearPanelPrefabPool()
    )");
    EXPECT_TRUE(AllIsReleased());
}

TEST_F(AssetHelperTest, InstancesOfOneSharedLoadEachKeepTheTemplate) {
    Run(R"(
        fish = {}
        for _ = 1, 2 do Assets:LoadFishFromPoolAsync("P1.prefab", function(one) fish[#fish + 1] = one end) end
    )");
    ASSERT_TRUE(PlayUntil("#fish == 2"));
    // Both instances came from one shared load. Returning the first and clearing the pool must
    // leave the bundles open, because the second still uses the template; only when that one is
    // returned and the pool shrinks to nothing may they close.
    const auto held = Testing::OpenBundles();
    Run(R"(Assets:UnLoadFishPrefabPool("P1.prefab", fish[1]) Assets:ClearFishPrefabPool())");
    Play(2);
    EXPECT_EQ(Testing::OpenBundles(), held);
    Run(R"(Assets:UnLoadFishPrefabPool("P1.prefab", fish[2]) Assets:ResizeFishPrefabPool(0))");
    EXPECT_TRUE(AllIsReleased());
}

TEST_F(AssetHelperTest, RandomLoadsAndDestructionGiveEveryReferenceBack) {
    // The seed is fixed so that the choices follow the same sequence. "open" counts callbacks
    // still owed: later() raises it and the callback lowers it, then sometimes acts again from
    // inside, so loads are also started in the middle of a completion. Failed loads store nothing,
    // and park() asks for an index of at least 1 so that an empty list does not upset math.random.
    // Finish() first makes Act do nothing, so no callback can start new work during the clean-up.
    Run(R"(
        math.randomseed(7)
        local function pick(list) return list[math.random(#list)] end
        local sprites = { "UI/a.png", "UI/b.png", "UI/c.png", "UI/broken.png", "UI/none.png", "",
                          "UI/Localization/KO/a.png", "UI/Localization/KO/b.png" }
        local prefabs = { "P1.prefab", "P2.prefab", "P3.prefab", "Unknown.prefab" }
        local images, instances = {}, {}
        open = 0

        local function image()
            local slot = math.random(8)
            if not Engine.Object.IsAlive(images[slot]) then
                local object = Engine.SceneObject.New("Image")
                object:SetActive(math.random(4) > 1)
                images[slot] = object:AddComponent(Engine.UI.CorvidImage)
                if slot < 4 then object:AddComponent(Engine.UI.LocalizationSprite) end
            end
            return images[slot]
        end
        local function later(use)
            open = open + 1
            return function(...)
                open = open - 1
                if use then use(...) end
                if math.random(3) == 1 then Act() end
            end
        end
        local function keep(path) return function(one) instances[#instances + 1] = one and { path, one } end end
        local function park()
            local entry = table.remove(instances, math.random(math.max(#instances, 1)))
            if entry then Assets:UnLoadRodPrefabPool(entry[1], entry[2]) end
        end
        local actions = {
            function() Assets:SetImageSprite(image(), pick(sprites)) end,
            function() Assets:SetImageSpriteAsync(image(), pick(sprites), later()) end,
            function() Assets:SetImageSpriteAsync(image(), pick(sprites), later()) end,
            function() Engine.Object.Destroy(image().gameObject) end,
            function() Engine.Object.DestroyImmediate(image().gameObject) end,
            function() Assets:LoadTextAssetAsync("Note.txt", later()) end,
            function() local path = pick(prefabs) keep(path)(Assets:LoadRodPrefabPool(path)) end,
            function() local path = pick(prefabs) Assets:LoadRodFromPoolAsync(path, later(keep(path))) end,
            function() local path = pick(prefabs) if Assets:LoadPrefab(path) then Assets:UnloadAsset(path) end end,
            function() Util.SetCurrentLanguage(pick { "EN", "KO", "JA" }) end,
            function() Assets:ClearRodPrefabPool() Assets:LateTick() end,
            park, park, park,
        }
        function Act() pick(actions)() end

        function Finish()
            Act = function() end
            for _, one in pairs(images) do
                if Engine.Object.IsAlive(one) then Engine.Object.Destroy(one.gameObject) end
            end
            while #instances > 0 do park() end
            Assets:ClearRodPrefabPool()
        end
    )");
    const std::size_t assetsAtStart = Asset::LiveCount();
    // 600 frames of five actions make 3000, besides those that callbacks start.
    for (int frame = 0; frame < 600; ++frame) {
        Run("for _ = 1, 5 do Act() end");
        Play();
    }
    // Even loads whose image was destroyed, or whose file is unknown, must have called back before
    // the clean-up begins.
    ASSERT_TRUE(PlayUntil("open == 0"));
    Run("Finish()");
    EXPECT_TRUE(AllIsReleased());
    EXPECT_TRUE(StepUntil([&] { return Asset::LiveCount() <= assetsAtStart; }));
    // The sprite and prefab lists include paths that cannot load, so the log is searched for
    // particular messages and for exceptions instead of being expected empty.
    EXPECT_FALSE(m_log.Contains("Callback error"));
    EXPECT_FALSE(m_log.Contains("Disposed"));
    EXPECT_THAT(m_log.Lines(LogLevel::Exception), IsEmpty());
}

} // namespace
} // namespace Game
