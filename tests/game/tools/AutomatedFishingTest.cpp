/*
 * Plays fishing rounds through the automation server, with a Lua NetworkMgr and a small battle
 * screen in the place of the game. Requests go in as JSON over one socket, and log lines come back
 * pushed over another. CastAndHook follows the logged network replies to send hooks and further
 * casts, and AutoFish holds or releases the reel button by the tension bar. Frame drives all this:
 * it delivers queued messages, moves the battle on and steps the engine.
 */
#include "base/text/Json.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/Handlers.h"
#include "engine/canvas/images/Image.h"
#include "engine/graphics/components/Camera.h"
#include "engine/host/Screen.h"
#include "game/tools/automation/AutoFish.h"
#include "game/tools/automation/CastAndHook.h"
#include "game/tools/automation/DebugMsg.h"
#include "game/tools/automation/TellisManager.h"
#include "game/tools/automation/TellisUtil.h"
#include "support/game/AutomationLink.h"
#include "support/game/ScriptHostTest.h"

namespace Game::Tools {
namespace {

using testing::HasSubstr;

/// The reel button of the fixture's battle screen: held between a pointer's down and up.
class ReelButton final : public Behaviour, public UI::PointerDownHandler, public UI::PointerUpHandler {
public:
    void OnPointerDown(UI::PointerEvent& event) override {
        held = true;
        // Kept so that the test can tell at which point of the button the bot pressed.
        pressedAt = event.position;
    }
    void OnPointerUp(UI::PointerEvent&) override { held = false; }

    bool held = false;
    Vector2 pressedAt;
};

/// A script network manager that answers a cast with a bite and a hook with a battle, each as the game's
/// network layer logs its replies, one frame after the request.
constexpr char kNetwork[] = R"(
NetworkMgr = { queue = {}, casts = 0, hooks = {} }
function NetworkMgr:NewMsg(name) return { name = name } end
function NetworkMgr:Send(message) table.insert(self.queue, message) end
function NetworkMgr:Deliver()
    local queue = self.queue
    self.queue = {}
    for _, message in ipairs(queue) do
        if message.name == "CSFishingCastMsg" then
            self.casts = self.casts + 1
            assert(message.equip.rodTpId == 7 and message.otherArgMap[102] == 3 and message.sceneType == 1)
            print('<==== [Lua] Receive Net Msg "SCFishingCastMsg" ====> castFlag = "cast' .. self.casts ..
                  '", tpId = 20301, spot = 3')
        elseif message.name == "CSFishingHookMsg" then
            table.insert(self.hooks, message.castFlag .. ":" .. message.result)
            print('<==== [Lua] Receive Net Msg "SCFishingHookMsg" ====> tpId = 20301, color = 2')
        end
    end
end
)";

/// UICamera_Front and UICanvas > Default > BattlePanel with btn_cast and FishHUD > hud_tension > bar, the
/// panel closed until the test opens it.
class AutomatedFishing : public Testing::ScriptHostTest {
protected:
    AutomatedFishing() {
        // The scripts have to be added before the host starts, so that NetworkMgr exists when the
        // first message is sent.
        AddScript("Main.lua", std::string(kEmptyMain) + kNetwork);
        StartHost();
        Screen::SetResolution(400, 300, false);
        SceneObject::Create("UICamera_Front")->AddComponent<Camera>();
        const auto canvas = SceneObject::Create("UICanvas");
        canvas->AddComponent<UI::Canvas>();
        m_panel = Add("BattlePanel", *Add("Default", *canvas));
        const auto button = Add("btn_cast", *m_panel);
        button->AddComponent<UI::Image>();
        m_reel = button->AddComponent<ReelButton>();
        m_bar = Add("bar", *Add("hud_tension", *Add("FishHUD", *m_panel)))->AddComponent<UI::Image>();
        m_panel->SetActive(false);

        // Port 0 lets the system pick free ports; the numbers it chose are read back from the
        // manager below, after a step.
        TellisUtil::port = 0;
        TellisUtil::Init();
        Step();
        m_requests.emplace(TellisUtil::tellisMgr->port);
        m_pushes.emplace(TellisUtil::tellisMgr->portSend);
    }

    ~AutomatedFishing() override {
        // The links close before the server they are connected to, and the static port goes back
        // to its usual value for later tests.
        m_requests.reset();
        m_pushes.reset();
        TellisUtil::Release();
        TellisUtil::port = 5001;
    }

    static Handle<SceneObject> Add(std::string name, SceneObject& parent) {
        const auto object = SceneObject::Create(std::move(name), parent.GetTransform());
        UI::RectTransform::Of(*object);
        return object;
    }

    /// A frame of the fixture's server and of its battle: reeling raises the tension and brings the fish in,
    /// a slack line lets it drop.
    void Frame() {
        // Deliver swaps the queue for an empty one first, so a message sent while a reply is being
        // logged waits for the next frame.
        Run("NetworkMgr:Deliver()");
        // Tension and progress stand still while the panel is closed or the bar is hidden.
        if (m_panel->IsActiveSelf() && m_bar->Owner().IsActiveSelf()) {
            // From 0.5, holding on without a break gives 1.02 after 13 frames and snaps the line,
            // well before the 40 held frames a catch needs. The bot therefore has to let go from
            // time to time.
            m_tension += m_reel->held ? 0.04f : -0.05f;
            m_reeled += m_reel->held ? 1 : 0;
            // Stays set once the tension has gone over 1, even if it drops again later.
            m_snapped |= m_tension > 1;
            // Set before the step, so that the bot reads this frame's tension and not the last
            // one's.
            m_bar->SetFillAmount(m_tension);
            if (m_reeled >= 40) {
                m_panel->SetActive(false);
                Log::Info("Game: caught 20301");
            }
        }
        Step();
    }

    /// Frames with real time between them, for the sockets.
    template <class Condition>
    [[nodiscard]] bool FrameUntil(Condition condition) {
        // Tries the condition before running a frame, so nothing moves on if it already holds, and
        // again right after the frame.
        return Testing::WaitUntil([&] { return condition() || (Frame(), condition()); });
    }

    Handle<SceneObject> m_panel;
    Handle<ReelButton> m_reel;
    Handle<UI::Image> m_bar;
    float m_tension = 0.5f;
    int m_reeled = 0;
    bool m_snapped = false;
    std::optional<Testing::AutomationLink> m_requests;
    std::optional<Testing::AutomationLink> m_pushes;
};

TEST_F(AutomatedFishing, CastsHooksAndReelsAFishToACatchForTheDriver) {
    m_requests->Send(R"({"method":"SetSendLogFlag","params":[true],"id":1})");
    // Lines logged before sending is switched on might not be pushed, so the cast waits for this.
    ASSERT_TRUE(StepUntil([] { return TellisUtil::tellisMgr->AbleToSend(); }));
    // The rod id is a number here and text in other tests; the script's assert on rodTpId == 7
    // holds for both.
    m_requests->Send(R"({"method":"Fish","params":[[{"spotId":"3","rodId":7,"sceneId":"1","times":1,
        "isActivitySpot":false,"isLimitedSpot":false}]],"id":2})");
    // The line joins the tpId and the color of the hook's reply, 20301 and 2.
    ASSERT_TRUE(FrameUntil([&] { return m_pushes->Heard("20301_2"); })) << m_log.Text();
    // The pushed line is a JSON string, so the quotes inside it arrive escaped.
    EXPECT_TRUE(m_pushes->Heard("Receive Net Msg \\\"SCFishingCastMsg\\\""));
    // The reply comes on the other connection, which may not have been read yet.
    EXPECT_TRUE(
        Testing::WaitUntil([&] { return m_requests->Heard(R"({"jsonrpc":"2.0","id":2,"result":null})"); }));
    Run(R"(assert(NetworkMgr.casts == 1 and #NetworkMgr.hooks == 1 and NetworkMgr.hooks[1] == "cast1:1"))");
    Step();
    EXPECT_FALSE(TellisUtil::tellisMgr->Owner().GetComponent<CastAndHook>()) << "its only step is done";

    // The battle opens with the bar hidden; the bot waits for it. The button is pinned at its top right
    // corner, which puts its centre at (150, 100) on the 400 by 300 screen.
    UI::RectTransform::Of(m_reel->Owner()).SetPivot({1, 1});
    m_panel->SetActive(true);
    m_bar->Owner().SetActive(false);
    m_requests->Send(R"({"method":"CustomCMD","params":[["autofish"]],"id":3})");
    // With the bar hidden the bot must not press, however many frames go by.
    for (int frame = 0; frame < 5; ++frame)
        Frame();
    EXPECT_FALSE(m_reel->held);
    m_bar->Owner().SetActive(true);
    // The panel closes once the reel has been held for 40 frames, so this also shows that the bot
    // did reel.
    ASSERT_TRUE(FrameUntil([&] { return !m_panel->IsActiveSelf(); }));
    EXPECT_NEAR(m_reel->pressedAt.x, 150, 1e-3);
    EXPECT_NEAR(m_reel->pressedAt.y, 100, 1e-3);
    EXPECT_FALSE(m_snapped) << "the bot kept the tension at its threshold";
    EXPECT_TRUE(FrameUntil([&] { return m_pushes->Heard("Game: caught 20301"); }));
    EXPECT_FALSE(TellisUtil::tellisMgr->Owner().GetComponent<AutoFish>());
}

TEST_F(AutomatedFishing, CountsCastsPerStepAndMovesOnForATarget) {
    // The first step has the biting fish on its ignore list and hooks with result 2 on both of its
    // casts. The second wants that fish, so its first cast, hooked with result 1, ends it with
    // four of its five unused.
    m_requests->Send(R"({"method":"Fish","params":[[
        {"spotId":"3","rodId":"7","sceneId":"1","times":2,"isActivitySpot":true,"isLimitedSpot":false,
         "ignoreIdList":["20301"]},
        {"spotId":"3","rodId":"7","sceneId":"1","times":5,"isActivitySpot":false,"isLimitedSpot":false,
         "targetIdList":["20301"]}]],"id":1})");
    ASSERT_TRUE(StepUntil([&] { return m_requests->Heard("\"id\":1"); }));
    ASSERT_TRUE(FrameUntil([&] { return !TellisUtil::tellisMgr->Owner().GetComponent<CastAndHook>(); }));
    // A hook enters the list when it is delivered, and the last one may still be in the queue.
    Run("NetworkMgr:Deliver()");
    Run(R"(assert(table.concat(NetworkMgr.hooks, " ") == "cast1:2 cast2:2 cast3:1", table.concat(NetworkMgr.hooks, " ")))");

    // The flags have no default: the reply names the missing isActivitySpot.
    m_requests->Send(R"({"method":"Fish","params":[[{"spotId":"3","rodId":"7","times":1}]],"id":2})");
    EXPECT_TRUE(FrameUntil([&] { return m_requests->Heard("isActivitySpot"); }))
        << "a step without flags fails";
}

TEST_F(AutomatedFishing, LogsAndPushesWhatTheHookLogsRightAfterTheCastReply) {
    m_requests->Send(R"({"method":"SetSendLogFlag","params":[true],"id":1})");
    ASSERT_TRUE(StepUntil([] { return TellisUtil::tellisMgr->AbleToSend(); }));
    m_requests->Send(R"({"method":"Fish","params":[[{"spotId":"3","rodId":"7","sceneId":"1","times":9,
        "isActivitySpot":false,"isLimitedSpot":false}]],"id":2})");
    ASSERT_TRUE(StepUntil([&] { return m_requests->Heard("\"id\":2"); }));
    // Replaces the sender so that a hook raises a Lua error; other messages are now dropped
    // without a reply.
    Run(R"(function NetworkMgr:Send(message) assert(message.name ~= "CSFishingHookMsg", "hook refused") end)");

    std::vector<std::string> heard;
    // Named, because the same delegate has to be handed over again to take the listener off.
    const Delegate<void(LogLevel, std::string_view)> listener = [&heard](LogLevel, std::string_view text) {
        heard.emplace_back(text);
    };
    Log::Listeners() += listener;
    // Logging the marker line is enough to play a cast reply, as the bot listens to the log.
    Log::Info(std::string(DebugMsg::kCastMarker) + " castFlag = 42, tpId = 1");
    Log::Info(std::string(DebugMsg::kCastMarker) + " castFlag = os.exit, tpId = 1");
    Log::Listeners() -= listener;
    // The order is reply, exception, reply, refusal: a line logged while another is being handed
    // out must follow it and not get ahead.
    ASSERT_EQ(heard.size(), 4u) << "each reply, and the hook's failure or refusal just after it";
    EXPECT_THAT(heard[1], HasSubstr("Lua exception : "));
    EXPECT_THAT(heard[1], HasSubstr("hook refused"));
    EXPECT_THAT(heard[3], HasSubstr("no hook: os.exit"));
    // Lines logged from within the handling of another line have to reach the driver as well.
    EXPECT_TRUE(
        FrameUntil([&] { return m_pushes->Heard("hook refused") && m_pushes->Heard("no hook: os.exit"); }));
}

TEST_F(AutomatedFishing, HooksOnlyWithACastFlagThatIsALiteral) {
    m_requests->Send(R"({"method":"Fish","params":[[{"spotId":"3","rodId":"7","sceneId":"1","times":9,
        "isActivitySpot":false,"isLimitedSpot":false}]],"id":1})");
    ASSERT_TRUE(StepUntil([&] { return m_requests->Heard("\"id\":1"); }));
    // A joined expression, a string with an escaped quote and a number followed by a statement:
    // each is turned down, and no hook is sent for it.
    for (const char* flag : {R"("a" .. os.exit())", R"("a\"b")", "1; os.exit()"})
        Log::Info(std::string(DebugMsg::kCastMarker) + " castFlag = " + flag + ", tpId = 1");
    Log::Info(std::string(DebugMsg::kCastMarker) + " castFlag = 42, tpId = 1");
    // Step is used and not Frame, so nothing is delivered and the queue still holds each message
    // for the check below.
    Step();
    // The cast, the hook of the one good flag, and the cast that follows it at the end of the frame.
    Run(R"(assert(#NetworkMgr.queue == 3 and NetworkMgr.queue[2].castFlag == 42, #NetworkMgr.queue))");
    EXPECT_TRUE(m_log.Contains("no hook: \"a\\\"b\""));

    // The last argument says whether the quotes around a value are taken off: "Pike" with them or
    // Pike without. A key that is not in the line gives an empty string.
    EXPECT_EQ(DebugMsg::GetValue(R"(a = 1, tpId = 20301, color = 2)", "tpId", false), "20301");
    EXPECT_EQ(DebugMsg::GetValue(R"(a = 1, name = "Pike")", "name", false), R"("Pike")");
    EXPECT_EQ(DebugMsg::GetValue(R"(a = 1, name = "Pike")", "name", true), "Pike");
    EXPECT_EQ(DebugMsg::GetValue("a = 1", "tpId", true), "");
}

} // namespace
} // namespace Game::Tools
