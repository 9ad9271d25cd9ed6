/*
 * Runs the scene manager against small bundles written by the fixture, stepping the engine until
 * background work has settled. Scene visibility is read from the root objects, reports from the
 * event bus, and leaks from the list of open bundles. The last test mixes random scene and asset
 * operations, some started from within callbacks, and expects every bundle to be closed at the
 * end.
 */
#include "game/scenes/SceneMan.h"

#include "base/text/Format.h"
#include "engine/assets/TextAsset.h"
#include "engine/graphics/components/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "game/core/events/GameEventManager.h"
#include "game/filesystem/assets/AssetManager.h"
#include "game/scenes/SceneEx.h"
#include "support/engine/EngineTest.h"
#include "support/game/Bundles.h"

#include <random>

namespace Game {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class SceneManTest : public EngineTest {
protected:
    SceneManTest() {
        Scenes::Active();
        SceneEx::Initialize();
        AddScene("Lake");
        AddScene("Reef");
        for (const std::string name : {"C_SCENE_LOADED", "C_SCENE_UNLOADED"}) {
            GameEventManager::Instance()->RegisterEvent(name, [this, name](const Value::List& args) {
                m_events.push_back(name + " " + args[0].AsString());
            });
        }
    }

    static void
    AddScene(const std::string& name, const std::vector<std::string>& dependencies = {},
             const std::string& json = R"({"objects": [{"name": "On"}, {"name": "Off", "active": false}]})") {
        // The bundle takes the scene's name, which is how the tests recognise it among the open
        // bundles.
        AddBundle(name + ".plinth3d", {{Format(SceneMan::SceneAssetPathFormat, name), json}}, dependencies);
    }

    /// Which of the scene's two objects are on.
    static std::string Shown(const std::string& name) {
        // A visible scene gives "On" and a hidden one gives nothing. "Off" would appear if showing
        // a scene switched on objects that its file has inactive.
        std::string shown;
        for (const Handle<SceneObject>& object : Scenes::Find(name)->RootObjects())
            shown += object->IsActiveSelf() ? object->Name() : "";
        return shown;
    }

    // Says only that the work has ended, not that it succeeded: a scene whose load failed settles
    // too.
    bool Settles(const std::string& name) {
        return StepUntil(
            [&] { return !SceneMan::IsSceneLoading(name) && !SceneMan::IsSceneUnLoading(name); });
    }

    std::vector<std::string> TakeEvents() {
        // The manager's events wait in the queue, so they reach the list only after a tick.
        GameEventManager::Instance()->Tick();
        return std::exchange(m_events, {});
    }

    SceneMan& m_scenes = *SceneMan::Instance();
    std::vector<std::string> m_events;
};

TEST_F(SceneManTest, KeepsOneSceneVisibleWithItsFirstFog) {
    EXPECT_TRUE(m_scenes.LoadSceneBackground("Lake"));
    // Refused because the first request is still loading.
    EXPECT_FALSE(m_scenes.LoadSceneBackground("Lake"));
    ASSERT_TRUE(Settles("Lake"));
    EXPECT_TRUE(m_scenes.LoadSceneSync("Reef"));
    // Lake is already showing, so Reef is loaded with its objects off.
    EXPECT_EQ(Shown("Lake") + "," + Shown("Reef"), "On,");
    EXPECT_THAT(TakeEvents(), ElementsAre("C_SCENE_LOADED Lake", "C_SCENE_LOADED Reef"));

    // This changes the fog while Lake is shown. Going to Reef and back restores the fog that Lake
    // had at first, so the change is not kept.
    RenderSettings::Current().fog = true;
    EXPECT_FALSE(m_scenes.SetCurActiveScene("Pond"));
    EXPECT_TRUE(m_scenes.SetCurActiveScene("Reef"));
    EXPECT_EQ(Shown("Lake") + "," + Shown("Reef"), ",On");
    EXPECT_EQ(m_scenes.GetCurActiveSceneName(), "Reef");
    m_scenes.SetCurActiveScene("Lake");
    EXPECT_FALSE(RenderSettings::Current().fog);

    m_scenes.UnloadSceneBackground("Lake");
    // Refused while Lake is still being unloaded.
    EXPECT_FALSE(m_scenes.LoadSceneBackground("Lake"));
    ASSERT_TRUE(Settles("Lake"));
    // Reef is loaded but hidden. Asking for it again succeeds and shows it, now that no other
    // scene is visible.
    EXPECT_TRUE(m_scenes.LoadSceneBackground("Reef"));
    EXPECT_EQ(Shown("Reef"), "On");
    EXPECT_THAT(OpenBundles(), ElementsAre("Reef.plinth3d"));
}

TEST_F(SceneManTest, UnloadingALoadingSceneReleasesItsBundleAndNeverReportsItLoaded) {
    float progress = 1;
    m_scenes.LoadSceneBackground("Lake");
    // Straight after the request there is no progress to tell yet. An unload at this point is over
    // at once, whereas Reef below is first stepped until it has progress and then needs time to
    // settle.
    EXPECT_FALSE(SceneMan::TryGetSceneLoadingProgress("Lake", progress));
    m_scenes.UnloadSceneBackground("Lake");
    EXPECT_FALSE(SceneMan::IsSceneUnLoading("Lake"));

    m_scenes.LoadSceneBackground("Reef");
    ASSERT_TRUE(StepUntil([&] { return SceneMan::TryGetSceneLoadingProgress("Reef", progress); }));
    m_scenes.UnloadSceneBackgroundSync("Reef");
    ASSERT_TRUE(Settles("Reef"));

    // Both scenes report that they were unloaded, though neither was ever reported as loaded.
    EXPECT_THAT(TakeEvents(), ElementsAre("C_SCENE_UNLOADED Lake", "C_SCENE_UNLOADED Reef"));
    EXPECT_FALSE(Scenes::Find("Reef"));
    EXPECT_THAT(OpenBundles(), IsEmpty());
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(SceneManTest, DropsASceneThatCannotLoadAndFallsBackOnThePackage) {
    // Torn has a sound bundle with a broken scene inside, while the files of Lake and Reef are no
    // bundles at all. Only Reef has a copy in the package to fall back on.
    AddScene("Torn", {}, "{");
    m_data.Write("Lake.plinth3d", "no archive");
    m_data.Write("Reef.plinth3d", "no archive");
    m_package.Write("Scenes/Reef.plinth", R"({"objects": [{"name": "Packaged"}]})");

    EXPECT_FALSE(m_scenes.LoadSceneBackground("Absent"));
    EXPECT_FALSE(m_scenes.LoadSceneSync("Torn"));
    for (const char* name : {"Torn", "Lake", "Reef"}) {
        // A background load can only fail later, so it is accepted here, while the synchronous
        // load of Torn above returns false directly.
        EXPECT_TRUE(m_scenes.LoadSceneBackground(name));
        m_scenes.SetCurActiveScene(name);
        ASSERT_TRUE(Settles(name));
    }
    EXPECT_FALSE(SceneMan::IsSceneLoading("Absent"));
    EXPECT_EQ(Shown("Reef"), "Packaged");
    EXPECT_THAT(TakeEvents(), ElementsAre("C_SCENE_LOADED Reef"));
    EXPECT_THAT(OpenBundles(), IsEmpty());
}

TEST_F(SceneManTest, RandomLoadsReleasesAndSceneChangesEndWithNoBundleOpen) {
    constexpr int kBundles = 12;
    // The fixed seed makes the generator give the same numbers on each run.
    std::mt19937 random(4);
    const auto pick = [&](int count) { return std::to_string(random() % count); };
    for (int i = 0; i < kBundles; ++i) {
        const std::string id = std::to_string(i);
        // The first three have no dependencies. Each later one names two, possibly the same twice,
        // with numbers below its own, so no cycle can arise.
        const auto dependencies = [&] {
            return i < 3 ? std::vector<std::string>()
                         : std::vector{pick(i) + ".plinth3d", pick(i) + ".plinth3d"};
        };
        AddBundle(id + ".plinth3d", {{id + ".txt", id}}, dependencies());
        AddScene("S" + id, dependencies());
    }
    // With these two damaged, loads of whatever depends on them fail as well.
    m_data.Write("4.plinth3d", "no archive");
    m_data.Write("9.plinth3d", "no archive");

    AssetManager& assets = *AssetManager::Instance();
    std::vector<AssetManager::Request> held;
    // Declared ahead of its value because the callbacks call it and the actions, from which it
    // picks, hold those callbacks.
    std::function<void()> act;
    // About half of the callbacks start another random action while the manager or the loader is
    // still calling them.
    const auto actAgain = [&](auto&) { random() % 2 ? act() : void(); };
    const std::function<void()> actions[] = {
        [&] { held.push_back(assets.LoadAsset<TextAsset>(pick(kBundles) + ".txt")); },
        [&] { held.push_back(assets.LoadAssetAsync<TextAsset>(pick(kBundles) + ".txt", actAgain)); },
        [&] { m_scenes.LoadSceneBackground("S" + pick(kBundles)); },
        [&] { m_scenes.LoadSceneSync("S" + pick(kBundles)); },
        [&] { m_scenes.SetCurActiveScene("S" + pick(kBundles)); },
        [&] { m_scenes.UnloadSceneBackground("S" + pick(kBundles)); },
        [&] { m_scenes.UnloadSceneBackgroundSync("S" + pick(kBundles)); },
        [&] { m_scenes.ClearAllScenes({"S" + pick(kBundles)}); },
        [&] {
            // Shuffling first makes it random which requests are freed; two at most are kept.
            for (std::ranges::shuffle(held, random); held.size() > 2; held.pop_back())
                assets.m_factory.FreeAssetRequest(*held.back());
        }};
    act = [&] { actions[random() % std::size(actions)](); };
    m_scenes.onSceneNodeLoaded += actAgain;
    m_scenes.onSceneNodeUnloaded += actAgain;

    for (int round = 0; round < 5000; ++round) {
        act();
        Step(random() % 3 == 0);
        // A held request that is done must have either an error or its asset, however many scenes
        // and other requests have been released meanwhile.
        for (const auto& request : held)
            ASSERT_TRUE(!request->isDone() || request->hasError() || request->asset()) << request->path();
    }
    // From here on callbacks start nothing new, or the wind-down might never end.
    act = [] {};
    for (const auto& request : held)
        assets.m_factory.FreeAssetRequest(*request);
    m_scenes.Release();
    EXPECT_TRUE(StepUntil([&] { return OpenBundles().empty() && Scenes::All().size() == 1; }))
        << testing::PrintToString(OpenBundles());
    // Failed loads are expected from the damaged bundles, but no exception may have been logged.
    EXPECT_THAT(m_log.Lines(LogLevel::Exception), IsEmpty());
}

} // namespace
} // namespace Game
