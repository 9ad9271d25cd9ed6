#include "engine/animation/animator/Animator.h"
#include "engine/animation/graph/AnimationGraph.h"
#include "engine/animation/graph/LayerMixerNode.h"
#include "engine/assets/Resources.h"
#include "engine/scene/types/RegisterType.h"
#include "support/engine/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

struct Listener : Component {
    static void Describe(TypeBuilder<Listener>& type) { type.Message<&Listener::Hear>("Hear"); }

    void Hear(const std::string& text) {
        heard.push_back(text);
        if (text == "die")
            DestroyImmediate(Owner());
    }

    static inline std::vector<std::string> heard;
};

const RegisterType<Listener, Component> registered("Listener");

class Animating : public Testing::EngineTest {
protected:
    Animating() {
        Listener::heard.clear();
        m_package.Write("Walk.anim", R"({"loop": true,
            "tracks": [{"channel": "position", "keys": [[0, [0, 0, 0]], [1, [8, 0, 0]]]}],
            "events": [{"time": 0.5, "function": "Hear", "argument": "half"},
                       {"time": 0, "function": "Hear", "argument": "start"}]})");
        m_package.Write("Rise.anim", R"({"tracks": [
            {"channel": "position", "keys": [[0, [0, 10, 0]], [1, [0, 18, 0]]]},
            {"channel": "rotation", "keys": [[0, [0, 10, 0]], [1, [0, 90, 0]]]},
            {"path": "Absent", "channel": "scale", "keys": [[0, [2, 2, 2]]]}]})");
        m_package.Write("Die.anim", R"({"source": "./Rise.anim", "events": [
            {"time": 1, "function": "Hear", "argument": "die"}, {"time": 1, "function": "Hear", "argument": "late"}]})");
        m_package.Write("A.controller", R"({
            "parameters": {"pace": 0.0, "ready": false, "rise": "trigger"},
            "states": {"Idle": {}, "Walk": "Walk.anim", "Rise": {"clip": "Rise.anim", "speed": 2}, "Die": "Die.anim"},
            "transitions": [{"from": "Idle", "to": "Walk", "when": ["ready", ["pace", ">", 1]]},
                            {"to": "Rise", "when": ["rise"]},
                            {"from": "Rise", "to": "Idle", "exitTime": 1, "duration": 0.5}]})");
        Listener::heard.clear();
        m_object->AddComponent<Listener>();
        m_animator->SetController(Resources::Load<AnimatorController>("A"));
    }

    Vector3 Position() const { return m_object->GetTransform().Position(); }

    Handle<SceneObject> m_object = SceneObject::Create("Actor");
    Handle<Animator> m_animator = m_object->AddComponent<Animator>();
};

TEST(Track, InterpolatesInStepsAndAlongSlopes) {
    Track track{
        .interpolation = Interpolation::Step, .times = {1, 3}, .values = {{1, 0, 0, 0}, {27, 0, 0, 0}}};
    EXPECT_EQ(track.At(2.9f).x, 1);
    // The cube of the time, which a cubic follows exactly.
    track.interpolation = Interpolation::Cubic;
    track.values = {{}, {1, 0, 0, 0}, {3, 0, 0, 0}, {27, 0, 0, 0}, {27, 0, 0, 0}, {}};
    for (const auto& [time, value] : {std::pair(0.0f, 1.0f), {1.5f, 3.375f}, {2, 8}, {9, 27}})
        EXPECT_FLOAT_EQ(track.At(time).x, value);
    track.times = {3, 1};
    EXPECT_THROW(track.Check(), FormatError);
}

TEST_F(Animating, FollowsConditionsTriggersAndExitTimes) {
    m_animator->SetFloat("pace", 2);
    Step(1, 0.25);
    EXPECT_EQ(m_animator->CurrentState(), "Idle");
    m_animator->SetBool("ready", true);
    Step(1, 0.25);
    EXPECT_EQ(Position(), Vector3(2, 0, 0));

    m_animator->SetBool("ready", false);
    m_animator->SetTrigger("rise");
    Step(2, 0.25);
    EXPECT_EQ(Position(), Vector3(0, 18, 0));
    EXPECT_FALSE(m_animator->GetBool("rise"));
    Step(1, 0.25);
    EXPECT_EQ(Position(), Vector3(0, 9, 0));
    Step(1, 0.25);
    EXPECT_FALSE(m_animator->IsInTransition());
    EXPECT_EQ(Position(), Vector3());

    EXPECT_THROW(m_animator->Play("Fly"), ArgumentError);
    m_animator->Play("Walk");
    m_object->SetActive(false);
    EXPECT_EQ(m_animator->CurrentState(), "Idle");
    EXPECT_EQ(m_animator->GetFloat("pace"), 0);
}

TEST_F(Animating, AnInterruptedFadeGoesOnFromWhatShows) {
    m_animator->CrossFade("Walk", 1);
    Step(2, 0.25);
    EXPECT_EQ(Position(), Vector3(2, 0, 0));
    m_animator->CrossFade("Idle", 0.5f);
    Step(1, 0);
    EXPECT_EQ(Position(), Vector3(2, 0, 0));
    Step(1, 0.25);
    EXPECT_EQ(Position(), Vector3(1.5f, 0, 0));
}

TEST_F(Animating, SendsEachEventOnceAsItPassesAndSurvivesTheReceiver) {
    m_animator->Play("Walk");
    Step(5, 0.25);
    EXPECT_THAT(std::exchange(Listener::heard, {}), ElementsAre("start", "half", "start"));
    m_animator->Update(1000);
    m_animator->Update(-0.5f);
    EXPECT_THAT(std::exchange(Listener::heard, {}), ElementsAre("half", "start", "start"));

    m_animator->PlayInFixedTime("Die", 0.75f);
    Step(2, 0.25);
    EXPECT_THAT(Listener::heard, ElementsAre("die"));
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(Animating, AGraphAddsALayersMovementAndHoldsOverTheController) {
    const auto node = [](const char* name) {
        return std::make_shared<ClipNode>(Resources::Load<AnimationClip>(name));
    };
    AnimationGraph graph("Graph", m_animator);
    graph.source = std::make_shared<LayerMixerNode>(
        std::vector<MixerNode::Input>{{node("Walk")}, {node("Rise"), 0.5f, true}});
    graph.source->speed = 2;
    graph.Evaluate(0.25f);
    EXPECT_EQ(Position(), Vector3(4, 2, 0));
    EXPECT_NEAR(m_object->GetTransform().EulerAngles().y, 20, 0.01);

    const auto driver = [](AnimationGraph* driving) -> Routine {
        co_await NextFrame();
        driving->Evaluate(0.125f);
    };
    m_animator->StartRoutine(driver(&graph));
    EXPECT_TRUE(StepUntil([&] { return Position() != Vector3(4, 2, 0) && Position() != Vector3(); }));
    EXPECT_EQ(Position(), Vector3(6, 3, 0));
}

TEST_F(Animating, RefusesFaultyControllers) {
    int number = 0;
    for (const char* json : {R"({"states": {}})", R"({"states": {"A": "Absent.anim"}})",
                             R"({"states": {"A": {}}, "transitions": [{"to": "B", "exitTime": 1}]})",
                             R"({"states": {"A": {}}, "transitions": [{"to": "A", "when": ["unknown"]}]})"}) {
        const std::string name = std::to_string(++number) + ".controller";
        m_package.Write(name, json);
        EXPECT_FALSE(Resources::Package().Load<AnimatorController>(name)) << json;
        EXPECT_TRUE(m_log.Contains("Cannot load " + name));
    }
}

} // namespace

namespace {

class Bending : public Testing::EngineTest {};

TEST_F(Bending, HoldsAStateAtTheShareOfItsClipThatItsTimeParameterGives) {
    m_package.Write("Bend.anim", R"({"length": 2,
        "tracks": [{"channel": "position", "keys": [[0, [0, 0, 0]], [2, [0, 4, 0]]]}]})");
    m_package.Write(
        "Rod.controller",
        R"({"parameters": {"Blend": 0.0}, "states": {"Bend": {"clip": "Bend.anim", "time": "Blend"}}})");
    const Handle<SceneObject> rod = SceneObject::Create("Rod");
    const auto animator = rod->AddComponent<Animator>();
    animator->SetController(Resources::Load<AnimatorController>("Rod"));
    for (const auto& [blend, height] : {std::pair(0.25f, 1.0f), {0.25f, 1.0f}, {0.75f, 3.0f}, {4.0f, 4.0f}}) {
        animator->SetFloat(Animator::StringToHash("Blend"), blend);
        Step(1, 0.5);
        EXPECT_NEAR(rod->GetTransform().Position().y, height, 1e-5f) << blend;
    }
    m_package.Write("Odd.controller", R"({"parameters": {"on": true}, "states": {"A": {"time": "on"}}})");
    EXPECT_FALSE(Resources::Load<AnimatorController>("Odd"));
    EXPECT_THAT(m_log.Errors(), ElementsAre(testing::HasSubstr("no float parameter")));
}

} // namespace
