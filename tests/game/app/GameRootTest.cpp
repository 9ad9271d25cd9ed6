/*
 * Boots the sample game inside the test and checks the loading bar, memory cleanup, questions
 * about packs, application events and the version file. Tests first write their files into the
 * packed game; Boot then loads the entry scene and steps until the log tells of the start. After
 * that they talk to the game through events, with Send to speak and Hear to listen, or read Lua
 * globals. The event manager is shared through its instance, so the fixture clears it at the end
 * of each test.
 */
#include "game/app/GameRoot.h"

#include "base/io/Files.h"
#include "engine/assets/SceneLoader.h"
#include "engine/host/Screen.h"
#include "game/app/CGame.h"
#include "game/app/GP_Consts.h"
#include "game/core/events/FrameworkNotis.h"
#include "game/core/events/GameEventManager.h"
#include "game/core/settings/GameVersion.h"
#include "game/filesystem/screen/GameUpdater.h"
#include "game/script/LuaScriptMgr.h"
#include "support/engine/EngineTest.h"
#include "support/game/PackedGame.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::HasSubstr;
using testing::IsEmpty;

/// The sample, booted inside the test.
class RunningGame : public Testing::EngineTest {
protected:
    // The package is asked for here, so a test writes its extra files and its main script before
    // this call.
    void LoadEntryScene() {
        Application::Start({m_game.Package(), m_data.Path()});
        SceneLoader::Load("Scenes/Entry", LoadSceneMode::Single);
    }

    // A boot that asks to quit also ends the wait, which would otherwise go on to its limit.
    bool HasBooted() const { return m_log.Contains("Enter Game") || Application::QuitStatus(); }

    void Boot(std::string_view main = "") {
        m_game.SetMain(main);
        LoadEntryScene();
        ASSERT_TRUE(StepUntil([&] { return HasBooted(); }, 0.1));
        ASSERT_THAT(m_log.Errors(), IsEmpty());
    }

    /// Collects each delivery's values.
    std::vector<Value::List>& Hear(std::string_view event) {
        auto& heard = m_heard.emplace_back();
        GameEventManager::Instance()->RegisterEvent(event,
                                                    [&](const Value::List& args) { heard.push_back(args); });
        return heard;
    }

    static void Send(std::string_view event, const Value::List& args = {}) {
        GameEventManager::Instance()->SendEventImmediately(event, args);
    }

    static Value Global(const char* name) { return LuaScriptMgr::GetMainState()->Globals().Get(name); }

    // The handlers refer to lists inside m_heard, so they must be gone before the fixture is
    // destroyed.
    void TearDown() override { GameEventManager::Instance()->Clear(); }

    Testing::PackedGame m_game;
    // A list keeps its elements in place as it grows. Hear hands out references that the handlers
    // also hold, and a second call would leave the first one dangling if a vector had to move its
    // elements.
    std::list<std::vector<Value::List>> m_heard;
};

TEST_F(RunningGame, FillsTheLoadingBarStageByStage) {
    const std::string folder = "Assets/CorvidQuarlGraphics/ShaderVariantsCollection/";
    m_game.Write(folder + "CorvidShadersSVCNumber.txt", "2");
    m_game.Write(folder + "CorvidShadersSVC_1.shadervariants", "[]");
    LoadEntryScene();
    const auto screen = SceneObject::FindOfType<GameUpdater>();

    std::vector<float> shown;
    float totalBar = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The handle turns false once the updater is destroyed during the boot, so it is
            // tested on every step before anything is read through it.
            if (screen && screen->panel_loading->IsActiveSelf() && shown.size() < 10) {
                totalBar = screen->update_progress_bar_total->LocalScale().x;
                const float progress = screen->loading_progress_bar->LocalScale().x;
                // Only changes from 0.25 upwards are kept: steps showing 0, 0.25, 0.25, 0.5, 0.75
                // leave three entries.
                if (progress >= 0.25f && (shown.empty() || shown.back() != progress))
                    shown.push_back(progress);
            }
            return HasBooted();
        },
        0.1));

    EXPECT_FLOAT_EQ(totalBar, 0.75315f);
    EXPECT_THAT(shown, ElementsAre(FloatEq(0.25f), FloatEq(0.5f), FloatEq(0.75f)));
    EXPECT_FALSE(screen);
    EXPECT_FLOAT_EQ(CGame::Instance()->resolutionScale, 1920.0f / 540);
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(RunningGame, CleansUpOnceAtATimeEvenIfTheScriptFails) {
    // The script counts its run before it fails, so the counter shows every attempt.
    Boot("runs = 0 function Cleanup() runs = runs + 1 error('stuck') end");
    Application::NotifyLowMemory();
    // This second request comes before any step and adds no run, so the counter stays at 1. After
    // five steps a new request runs again, which shows that the error did not leave the cleanup
    // blocked.
    GameRoot::Instance()->CleanupMemory();
    EXPECT_EQ(Global("runs"), 1.0);
    EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("stuck")));

    Step(5);
    Application::NotifyLowMemory();
    EXPECT_EQ(Global("runs"), 2.0);
}

TEST_F(RunningGame, AsksForARestartWhenEarlierStagesNeedMorePacks) {
    // Stage 10 belongs to the pack "lake" and stage 20 to "reef"; row 147 supplies the text
    // expected in the message box.
    m_game.Write("tables/elementdata.json", R"({
        "common_language": [{"templateID": 147, "t_panellanguage": "Restart"}],
        "global_scene": [{"templateID": 3, "battleScene": "Lake"}],
        "dlc_nodes": [{"stage_id": 10, "dlc_name": "lake"}, {"stage_id": 20, "dlc_name": "reef"}]})");
    m_game.Write("Assets/Lake/a.txt", "a");
    m_game.Write("Assets/Reef/b.txt", "b");
    m_game.Write("pack.json", R"({"packs": {"lake": ["Assets/Lake"], "reef": ["Assets/Reef"]}})");
    Boot();
    const auto &ready = Hear("DLC_STATES_READY"), &asked = Hear("UI_MESSAGEBOX");

    // The three checks, (10, false), (10, true) and (20, true), bring two DLC_STATES_READY in all
    // and one question. The ready event is there as soon as Send returns, while the question is
    // looked for after a step.
    Send("CHECK_DLC_MARKS_BY_STAGE_ID", {10, false});
    EXPECT_EQ(ready.size(), 1);
    Send("CHECK_DLC_MARKS_BY_STAGE_ID", {10, true});
    Step();
    EXPECT_THAT(asked, ElementsAre(ElementsAre("Restart", 1, "OnCatchUpDLCConfirmed")));
    Send("CHECK_DLC_MARKS_BY_STAGE_ID", {20, true});
    EXPECT_EQ(ready.size(), 2);

    // This is the event named as the third value of the message box, so sending it stands for the
    // player's consent.
    Send("OnCatchUpDLCConfirmed");
    EXPECT_EQ(Application::QuitStatus(), 0);
    EXPECT_EQ(GP_Consts::Get_SCENE_NAME(3), "Lake");
    // The table has a row for scene 3 but none for 4, and an unknown number gives no name instead
    // of an error.
    EXPECT_EQ(GP_Consts::Get_SCENE_NAME(4), std::nullopt);
}

TEST_F(RunningGame, PassesOnWhatHappensToTheApplication) {
    // The function reads two globals, so the game has to set them before calling it; the name
    // "reef" and the index 3 join to "reef3".
    Boot("function LuaDLC.OnDLCProgress() seen = _downloading_dlc_name .. _downloading_dlc_idx end");
    NotiCenter::DispatchStatic(FrameworkNotis::FILE_SYS_DLC_DOWNLOAD_PROGRESS, "reef", 0.5f, "file", 0.1f, 10,
                               3);
    EXPECT_EQ(Global("seen"), "reef3");

    const auto &paused = Hear("ON_APPLICATION_PAUSE"), &folded = Hear("C_ANDROID_FOLDSTATE");
    Application::SetPaused(true);
    EXPECT_THAT(paused, ElementsAre(ElementsAre(true)));

    GameRoot& root = *GameRoot::Instance();
    // Of these three calls one is heard. The first lacks its orientation and throws, the second
    // has a width of 0 and is passed over, and the third resizes the screen and sends the fold
    // state.
    EXPECT_THROW(root.OnConfigurationChanged(R"({"width": 700, "height": 600})"), Error);
    root.OnConfigurationChanged(R"({"width": 0, "height": 600, "orientation": 1})");
    root.OnConfigurationChanged(R"({"width": 800, "height": 600, "orientation": 1})");
    Step();
    EXPECT_THAT(folded, ElementsAre(ElementsAre(false, 0)));
    EXPECT_EQ(Screen::Width(), 800);

    Send("REPAIR_RES_CONFIRMED");
    EXPECT_EQ(ReadFile(m_data / "forceclear"), "true");
    EXPECT_EQ(Application::QuitStatus(), 0);
}

class PackagedEdition : public Testing::EngineTest,
                        public testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(PackagedEdition, IsRead) {
    const auto& [file, expected] = GetParam();
    // An empty text stands for a package without the file, which must read the same as a file
    // lacking its second part.
    if (!file.empty())
        m_package.Write("Config/app_branch.txt", file);
    GameRoot::InitVersion();
    EXPECT_EQ(GameVersion::CurrentVersion + " " + GameVersion::SubVersion, expected);
}

// The text is cut at the equal signs: "1=beta" gives China and beta, "0" has no second part and
// gives UNKNOWN, and "2=x=y" keeps just the x between the two signs.
INSTANTIATE_TEST_SUITE_P(, PackagedEdition,
                         testing::Values(std::pair("1=beta", "China beta"), std::pair("0", "Global UNKNOWN"),
                                         std::pair("2=x=y", "Global x"), std::pair("", "Global UNKNOWN")));

} // namespace
} // namespace Game
