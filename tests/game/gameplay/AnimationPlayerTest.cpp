/*
 * Plays clips and timelines under hand-driven time and compares positions, reports and logs with
 * values worked out in advance. The first fixture's clips move one unit a second, so a position
 * reveals both clip time and blend weight. Its player advances only through Tick, while Step
 * advances the engine's frames, which loading needs. The second fixture stages a one-second
 * timeline, and its tests step frames and watch which signals reach the receiver.
 */
#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioDevice.h"
#include "game/gameplay/animation/AnimationEventCallback.h"
#include "game/gameplay/animation/AnimationPlayerAgentMono.h"
#include "game/gameplay/signals/AudioReceiver.h"
#include "game/media/audio/AudioManager.h"
#include "support/engine/EngineTest.h"
#include "support/game/Bundles.h"
#include "support/game/Sounds.h"

using namespace Game;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The clips X, Y and Z move their object along that axis by one unit a second, for two seconds; Y loops.
class Playing : public Testing::EngineTest {
protected:
    Playing() {
        // `more` follows the tracks array directly, so it must be empty or begin with a comma.
        const auto add = [](const std::string& path, const std::string& end, const std::string& more) {
            Testing::AddAsset(path, R"({"tracks": [{"channel": "position", "keys": [[0, [0, 0, 0]], [2, )" +
                                        end + "]]}]" + more + "}");
        };
        add("X.anim", "[2, 0, 0]", R"(, "events": [{"time": 1, "function": "GameEventInt", "argument": 7}])");
        add("Y.anim", "[0, 2, 0]", R"(, "loop": true)");
        add("Z.anim", "[0, 0, 2]", "");
        Testing::AddAsset("Broken.anim", "{");
        m_object->AddComponent<AnimationEventCallback>()->onEventInt = [this](int n) {
            m_events.push_back(n);
        };
        m_player.OnAnimFinished += [this](std::string path) { m_finished.push_back(path); };
    }

    Vector3 Tick(int times, float seconds) {
        for (int i = 0; i < times; ++i)
            m_player.Tick(seconds);
        return m_object->GetTransform().Position();
    }

    // Steps frames until each path has settled, whether it loaded or failed. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    void AwaitLoads(std::initializer_list<const char*> paths) {
        for (const char* path : paths) {
            const auto lease = AssetLease::Take<AnimationClip>(path, true);
            ASSERT_TRUE(StepUntil([&] { return !lease.IsLoading(); }));
        }
    }

    // Must stay above m_player, whose initializer adds an Animator to this object: members are
    // initialized in declaration order.
    Handle<SceneObject> m_object = SceneObject::Create("Actor");
    AnimationPlayer m_player{m_object->AddComponent<Animator>(), "Graph"};
    std::vector<std::string> m_finished;
    std::vector<int> m_events;
};

TEST_F(Playing, ReportsEachAnimationOnceWhenItEndsOrIsReplaced) {
    m_player.PushAnimQuest("X.anim");
    m_player.PushAnimQuest("X.anim");
    // Four half-second ticks bring X exactly to its end, which is not reported yet. The repeated
    // push of the same path added no report.
    EXPECT_EQ(Tick(4, 0.5f), Vector3(2, 0, 0));
    EXPECT_THAT(m_finished, ElementsAre(""));
    Tick(2, 0.5f);
    m_player.PushAnimQuest("Y.anim");
    // Y has run 2.5 s and wraps at 2 s, which leaves 0.5. X both ended and was replaced, yet it is
    // reported once.
    EXPECT_EQ(Tick(5, 0.5f), Vector3(0, 0.5f, 0));
    EXPECT_THAT(m_finished, ElementsAre("", "X.anim"));
    // With true as last argument the same path starts over and counts as replaced; Dispose then
    // reports it a second time.
    m_player.PushAnimQuest("Y.anim", 0, true);
    m_player.Dispose();
    m_player.PushAnimQuest("Z.anim");
    EXPECT_THAT(m_finished, ElementsAre("", "X.anim", "Y.anim", "Y.anim"));
    EXPECT_THAT(m_events, ElementsAre(7));
    EXPECT_THAT(Testing::OpenBundles(), IsEmpty());
}

TEST_F(Playing, CrossFadesWithEveryClipAdvancingOncePerTick) {
    m_player.SetPlayerSpeed(2);
    m_player.PushAnimQuest("X.anim", 1);
    // Speed 2 turns 0.25 s into 0.5 s of clip. X has full weight despite its fade, as no earlier
    // clip is there to fade from.
    EXPECT_EQ(Tick(1, 0.25f), Vector3(0.5f, 0, 0));
    m_player.PushAnimQuestWithExt("Y.anim", "Z.anim", 1);
    // X stands at 1, Y and Z at 0.5. The new pair weighs 0.25 and X the remaining 0.75; Y and Z
    // each get the whole 0.25 instead of sharing it.
    EXPECT_EQ(Tick(2, 0.125f), Vector3(1 * 0.75f, 0.5f * 0.25f, 0.5f * 0.25f));
    // Since the push 5 * 0.125 * 2 = 1.25 s have passed, more than the fade, so X is gone. It
    // reached its event at 1 s while fading, and the event came once.
    EXPECT_EQ(Tick(3, 0.125f), Vector3(0, 1.25f, 1.25f));
    EXPECT_THAT(m_events, ElementsAre(7));

    const auto agent = SceneObject::Create("Double")->AddComponent<AnimationPlayerAgentMono>();
    m_player.SyncAnimPlayer(*agent->animPlayer);
    // The agent took over clips, time and speed: one frame of 0.125 s at speed 2 brings it from
    // 1.25 to 1.5.
    Step(1, 0.125);
    EXPECT_EQ(agent->GetTransform().Position(), Vector3(0, 1.5f, 1.5f));
}

TEST_F(Playing, ALateClipCatchesUpAndAReplacedOneNeverShows) {
    m_player.PushAnimQuestAsyncWithExt("X.anim", "Z.anim");
    m_player.PushAnimQuestAsync("Y.anim");
    // The clock runs without the clip: 0.25 plus two ticks of 0.25 make 0.75, and the tick after
    // loading makes 1.
    m_player.SetAnimTime(0.25);
    Tick(2, 0.25f);
    AwaitLoads({"X.anim", "Y.anim", "Z.anim"});
    EXPECT_EQ(Tick(1, 0.25f), Vector3(0, 1, 0));
}

TEST_F(Playing, LogsAMissingHalfAndKeepsNoneOfTheOther) {
    m_player.PushAnimQuest("Y.anim");
    m_player.PushAnimQuestAsyncWithExt("X.anim", "Broken.anim");
    AwaitLoads({"X.anim", "Broken.anim"});
    EXPECT_TRUE(m_log.Contains("Load Ext Animation Failed : Broken.anim"));
    m_player.PushAnimQuestAsyncWithExt("Absent.anim", "Z.anim");
    AwaitLoads({"Z.anim"});
    EXPECT_TRUE(m_log.Contains("Load Animation Failed : Absent.anim"));
    // Neither failed pair displaced Y. Z did load, but its axis stays 0 because its partner
    // failed.
    EXPECT_EQ(Tick(1, 0.5f), Vector3(0, 0.5f, 0));
    EXPECT_TRUE(m_player.IsAnimFinished());
}

class Signals : public Testing::EngineTest {
protected:
    // The director starts by itself once instantiated, but no frame has run when this returns, so
    // a test can still register handlers for a marker at 0.
    Handle<TimelineDirector> Play(const std::string& markers) {
        m_package.Write("Show.timeline", R"({"duration": 1, "tracks": {"Cues": )" + markers + "}}");
        m_package.Write("Stage.prefab", R"({
            "components": [{"type": "TimelineDirector", "timeline": "Show.timeline",
                            "bindings": [{"track": "Cues", "object": "#Speaker"}]}],
            "children": [{"name": "Speaker", "components": [{"type": "AudioReceiver", "showLog": true}]}]})");
        const auto stage = Instantiate(Resources::Load<Template>("Stage")->Root());
        m_receiver = stage->GetComponentInChildren<AudioReceiver>();
        return stage->GetComponent<TimelineDirector>();
    }

    Handle<AudioReceiver> m_receiver;
};

TEST_F(Signals, ReachTheirHandlersOnceInEveryLapWithTheirValues) {
    m_package.Write("Prop.prefab", "{}");
    // The markers are out of time order, and the one at 0.5 has no id; it ends up in the log as an
    // unhandled `Signal`.
    const auto director =
        Play(R"([{"type": "ParamSignal", "time": 1, "id": "End"}, {"type": "ParamSignal", "time": 0.5},
        {"type": "ParamSignal", "time": 0, "id": "Start", "param": {
            "ints": [{"name": "n", "value": 1}, {"name": "n", "value": 2}], "colors": [{"name": "tint", "value": "#FF0000"}],
            "objects": [{"name": "prop", "value": "Prop.prefab"}]}}])");
    std::string heard;
    m_receiver->On("Start", [&](const SignalParams& params) {
        heard += 'S';
        // Of two values with one name the first wins, and a missing colour reads as opaque white.
        EXPECT_EQ(params.Int("n"), 1);
        EXPECT_TRUE(params.Has("tint") && !params.Has("other"));
        EXPECT_EQ(params.Color("other"), Color(1, 1, 1, 1));
        EXPECT_EQ(params.Object("prop")->Name(), "Prop");
    });
    m_receiver->On("End", [&] { heard += 'E'; });
    director->stopped += [&](Handle<TimelineDirector>) { heard += '.'; };
    director->loop = true;
    Step(5, 0.25);
    director->loop = false;
    Step(9, 0.25);
    EXPECT_EQ(heard, "SESE.");
    EXPECT_TRUE(m_log.Contains("未处理的信号: Signal"));

    // Registering Start again replaces the old handler, so no further S is heard. This one
    // destroys the director from inside its own signal: stopped is still raised, but End is not
    // reached.
    m_receiver->On("Start", [&] { DestroyImmediate(director->Owner()); });
    director->Play();
    Step(5, 0.25);
    EXPECT_EQ(heard, "SESE..");
}

TEST_F(Signals, PlayAndStopASound) {
    AudioDevice::OpenInMemory();
    Testing::AddMixer();
    Testing::AddAsset("Reel.wav", Testing::Tone(500, 1));
    Play(R"([{"type": "ParamSignal", "time": 0, "id": "PlayAudio",
              "param": {"strings": [{"name": "clipPath", "value": "Reel.wav"}]}},
             {"type": "ParamSignal", "time": 0.5, "id": "StopAudio"}])");
    const auto audio = AudioManager::Instance();
    Step(1, 0.25);
    EXPECT_TRUE(audio->GetSound(m_receiver->playerID));
    Step(1, 0.25);
    // StopAudio carries no parameters, so the receiver has to stop the sound it started itself.
    // The manager is ticked before the lookup.
    audio->Tick(0.25f);
    EXPECT_FALSE(audio->GetSound(m_receiver->playerID));
    audio->Dispose();
}

} // namespace
