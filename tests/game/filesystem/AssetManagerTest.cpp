/*
 * Checks how AssetManager counts references to assets and bundles, through loads that succeed,
 * fail, overlap or are given up. The fixture indexes three small bundles: one on its own, one that
 * depends on it, and one whose file is no archive. Tests load through the shared manager, step the
 * engine's frames, then look at which bundles are open, how many assets are alive and how often a
 * callback ran.
 */
#include "game/filesystem/assets/AssetManager.h"

#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "game/filesystem/CFileSystem.h"
#include "game/filesystem/FileSystem.h"
#include "game/filesystem/text/CTextLoader.h"
#include "support/engine/EngineTest.h"
#include "support/game/Bundles.h"

namespace Game {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AssetManagerTest : public EngineTest {
protected:
    AssetManagerTest() {
        AddBundle("base.plinth3d", {{"Hook.prefab", "{}"}, {"Base.txt", "base"}});
        AddBundle("rod.plinth3d",
                  {{"Rod.prefab", R"({"children": [{"name": "Tip", "template": "Hook.prefab"}]})"},
                   {"Rod.txt", "rod"}},
                  {"base.plinth3d", "base.plinth3d"});
        AddBundle("broken.plinth3d", {{"Broken.txt", ""}});
        // Replaces the archive after it has been indexed, so the bundle is known but cannot be
        // opened.
        m_data.Write("broken.plinth3d", "no archive");
    }

    IAssetRequest::Callback Counter() {
        return [this](IAssetRequest&) { ++m_calls; };
    }

    AssetManager& m_assets = *AssetManager::Instance();
    int m_calls = 0;
};

TEST_F(AssetManagerTest, KeepsBundlesOpenUntilTheLastRelease) {
    const auto request = m_assets.LoadAsset<Template>("Rod.prefab");
    ASSERT_FALSE(request->hasError());
    const Handle<Template> rod = request->asset<Template>();
    EXPECT_TRUE(rod->Root().GetTransform().Find("Tip"));
    // The asset is already loaded, so the same request comes back and the callback runs at once,
    // without a frame. It still counts as a second reference, hence the two unloads below.
    EXPECT_EQ(m_assets.LoadAssetAsync<Template>("Rod.prefab", Counter()), request);
    EXPECT_EQ(m_calls, 1);
    // Asking for the loaded asset as another type gives null and takes no reference.
    EXPECT_FALSE(m_assets.LoadAsset<TextAsset>("Rod.prefab", true));

    m_assets.UnloadAsset("Rod.prefab");
    EXPECT_THAT(OpenBundles(), ElementsAre("base.plinth3d", "rod.plinth3d"));
    m_assets.UnloadAsset("Rod.prefab");
    EXPECT_THAT(OpenBundles(), IsEmpty());
    EXPECT_FALSE(rod);
    EXPECT_EQ(request->error(), "Disposed");
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(AssetManagerTest, UnloadsAnUnusedAssetBeforeItsBundleButNotATemplate) {
    m_assets.LoadBundle("base.plinth3d");
    // Counted with the bundle already open, so that the difference below comes from the two assets
    // alone. The open bundle also keeps their unloading from closing it.
    const std::size_t open = Asset::LiveCount();
    const Handle<Asset> hook = m_assets.LoadAsset<Template>("Hook.prefab")->asset();
    Handle<Asset> text = m_assets.LoadAsset<TextAsset>("Base.txt")->asset();
    m_assets.UnloadAsset("Base.txt");
    m_assets.UnloadAsset("Hook.prefab");
    Step();
    // Held, it stays; let go of, it goes at the end of that frame.
    EXPECT_TRUE(text);
    text = nullptr;
    Step();
    // The one left over is the template, which is still held through hook.
    EXPECT_EQ(Asset::LiveCount(), open + 1);
    EXPECT_TRUE(hook);
}

TEST_F(AssetManagerTest, AnAssetThatArrivesForNobodyIsUnloaded) {
    m_assets.LoadBundle("base.plinth3d");
    m_assets.LoadBundle("rod.plinth3d");
    Step();
    const std::size_t open = Asset::LiveCount();
    const auto givenUp = m_assets.LoadAssetAsync<TextAsset>("Base.txt", Counter());
    m_assets.UnloadAsset("Base.txt");
    const auto weak = m_assets.LoadAssetAsync<TextAsset>("Rod.txt", Counter(), true);
    // A use count of 1 means that only the test still holds the request, so the manager has
    // finished with it.
    ASSERT_TRUE(StepUntil([&] { return givenUp.use_count() == 1 && weak.use_count() == 1; }));
    Step();
    EXPECT_EQ(Asset::LiveCount(), open);
    // Neither the load given up in flight nor the weak one may call back.
    EXPECT_EQ(m_calls, 0);
}

TEST_F(AssetManagerTest, ASynchronousLoadFinishesTheRequestInFlight) {
    const auto request = m_assets.LoadAssetAsync<TextAsset>("Rod.txt", Counter());
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(m_assets.LoadAsset<TextAsset>("Rod.txt"), request);
    EXPECT_EQ(request->asset<TextAsset>()->Text(), "rod");
    EXPECT_EQ(request->progress(), 1);
    // The frames give the background load time to arrive; it must not run the callback a second
    // time.
    Step(3);
    EXPECT_EQ(m_calls, 1);
}

TEST_F(AssetManagerTest, ARequestGivenUpInFlightLeavesItsSuccessorAlone) {
    m_assets.LoadBundle("base.plinth3d");
    const auto first = m_assets.LoadAssetAsync<TextAsset>("Base.txt", Counter());
    m_assets.UnloadAsset("Base.txt");
    const auto second = m_assets.LoadAsset<TextAsset>("Base.txt");
    ASSERT_TRUE(StepUntil([&] { return first.use_count() == 1; }));

    // Both requests have the same path. Freeing the old one must not remove the new one from the
    // manager, which the last line checks by getting second back.
    m_assets.m_factory.FreeAssetRequest(*first);
    EXPECT_EQ(m_calls, 0);
    EXPECT_TRUE(second->asset());
    EXPECT_EQ(m_assets.LoadAsset<TextAsset>("Base.txt", true), second);
}

TEST_F(AssetManagerTest, AFailedDependencyReleasesOnlyWhatWasTaken) {
    // The order matters: rod opens and takes base, broken fails, and base as the third is never
    // reached. Undoing this must close rod but leave the reference that the test took on base
    // itself.
    AddBundle("reel.plinth3d", {{"Reel.txt", ""}}, {"rod.plinth3d", "broken.plinth3d", "base.plinth3d"});
    const std::string error = "Fail load assetBundle at " + (m_data / "broken.plinth3d").string() + " !!!";
    m_assets.LoadBundle("base.plinth3d");

    const auto atOnce = m_assets.LoadAsset<TextAsset>("Reel.txt");
    EXPECT_EQ(atOnce->error(), error);
    m_assets.m_factory.FreeAssetRequest(*atOnce);
    const auto later = m_assets.LoadAssetAsync<TextAsset>("Reel.txt", Counter());
    ASSERT_TRUE(StepUntil([&] { return m_calls == 1; }));
    EXPECT_EQ(later->error(), "|" + error);
    EXPECT_THAT(OpenBundles(), ElementsAre("base.plinth3d"));

    // A failure is not remembered, so the repaired bundle opens on the next try. The 32 bytes
    // ahead of the archive do no harm.
    m_data.Write("broken.plinth3d", std::string(32, ' ') + MakeZip({}));
    EXPECT_FALSE(m_assets.LoadAsset<TextAsset>("Reel.txt")->hasError());
}

TEST_F(AssetManagerTest, ADependencyCycleIsAnError) {
    // Makes base depend on rod, which already depends on base.
    CFileSystem::GetVersioned().Index().ParseBundleDependencyLine("base.plinth3d|rod.plinth3d");
    EXPECT_THAT(m_assets.LoadAsset<TextAsset>("Rod.txt")->error(), HasSubstr("Cyclic"));
    EXPECT_THAT(m_assets.LoadBundleAsync("base.plinth3d", Counter())->error(), HasSubstr("Cyclic"));
    // The asynchronous failure calls back at once, before any frame.
    EXPECT_EQ(m_calls, 1);
    EXPECT_THAT(OpenBundles(), IsEmpty());
}

TEST_F(AssetManagerTest, ReportsWhatCannotBeLoaded) {
    AssetIndex& index = CFileSystem::GetVersioned().Index();
    index.ParseInBundleMapLine("Stray.txt|unknown.plinth3d");
    EXPECT_FALSE(m_assets.LoadAssetAsync<TextAsset>("Absent.txt", Counter()));
    EXPECT_FALSE(m_assets.LoadAsset<TextAsset>("Stray.txt"));
    EXPECT_FALSE(m_assets.LoadBundle("unknown.plinth3d"));
    EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("Can't find AssetInfo with : Absent.txt"),
                                            HasSubstr("Can't find the belong BundleInfo for : Stray.txt"),
                                            HasSubstr("Can't find BundleInfo with : unknown.plinth3d")));
    // A known asset of the wrong type gives a request with an error, unlike the unknown names
    // above, which give null. Its bundle is closed again.
    EXPECT_EQ(m_assets.LoadAsset<Template>("Base.txt")->error(),
              "Fail load asset: Base.txt in assetBundle: base.plinth3d !!!");
    EXPECT_THAT(OpenBundles(), IsEmpty());
}

TEST_F(AssetManagerTest, TheTextLoaderHoldsItsAssetUntilItIsGivenBack) {
    EXPECT_EQ(CTextLoader::LoadAllText("Base.txt"), "base");
    // The failed load gives empty text and leaves nothing open to be given back.
    EXPECT_EQ(CTextLoader::LoadAllText("Broken.txt"), "");
    EXPECT_THAT(OpenBundles(), ElementsAre("base.plinth3d"));
    CTextLoader::UnloadFile("Base.txt");
    EXPECT_THAT(OpenBundles(), IsEmpty());
}

} // namespace
} // namespace Game
