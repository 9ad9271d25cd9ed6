#include "engine/math/Random.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"
#include "support/engine/EngineTest.h"

using namespace Engine;

namespace {

std::function<void(Behaviour&, std::string_view)> onCall;

class Probe : public Behaviour {
public:
    static void Describe(TypeBuilder<Probe>& type) { type.Message<&Probe::Hear>("Hear"); }

private:
    void Hear(const std::string& text) { onCall(*this, text); }
    void OnCreate() override { onCall(*this, "create"); }
    void OnEnable() override { onCall(*this, "enable"); }
    void OnStart() override { onCall(*this, "start"); }
    void OnFixedUpdate() override { onCall(*this, "fixed"); }
    void OnUpdate() override { onCall(*this, "update"); }
    void OnLateUpdate() override { onCall(*this, "late"); }
    void OnDisable() override { onCall(*this, "disable"); }
    void OnDestroy() override { onCall(*this, "destroy"); }
    void OnApplicationQuit() override { onCall(*this, "quit"); }
};

const RegisterType<Probe, Behaviour> registered("Probe");

class Lifecycle : public Testing::EngineTest {
protected:
    Lifecycle() {
        onCall = [this](Behaviour&, std::string_view call) { m_calls.append(call).append(" "); };
    }
    ~Lifecycle() override {
        onCall = [](Behaviour&, std::string_view) {};
    }

    std::string TakeCalls() { return std::exchange(m_calls, {}); }

    std::string m_calls;
};
using LifecycleThreaded = Lifecycle;

TEST_F(Lifecycle, CallsComeInOrder) {
    const auto object = SceneObject::Create("a");
    const auto probe = object->AddComponent<Probe>();
    EXPECT_EQ(TakeCalls(), "create enable ");
    Destroy(object);
    Step(1, 0.04);
    EXPECT_EQ(TakeCalls(), "start fixed fixed update late disable destroy ");
    EXPECT_FALSE(probe);
    EXPECT_THROW(object->Name(), NullError);
}

TEST_F(Lifecycle, CreationWaitsForAnActiveParentAndQuitPrecedesTheFinalDestruction) {
    const auto parent = SceneObject::Create("parent");
    parent->SetActive(false);
    const auto child = SceneObject::Create("child", parent->GetTransform());
    child->AddComponent<Probe>();
    Step();
    EXPECT_EQ(TakeCalls(), "");
    EXPECT_FALSE(SceneObject::Find("child"));
    EXPECT_TRUE(parent->GetTransform().Find("child"));

    parent->SetActive(true);
    EXPECT_EQ(SceneObject::Find("parent/child"), child);
    KeepAcrossScenes(*child);
    Scenes::Unload(Scenes::Active());
    Application::Shutdown();
    EXPECT_EQ(TakeCalls(), "create enable quit disable destroy ");
}

TEST_F(Lifecycle, HiddenObjectsAndAllBelowThemEscapeSceneWideSearchesButStillLive) {
    const auto hidden = SceneObject::Create("hidden");
    const auto child = SceneObject::Create("child", hidden->GetTransform());
    child->SetTag("Marked");
    child->AddComponent<Probe>();
    hidden->SetHidden(true);
    Step();
    EXPECT_EQ(TakeCalls(), "create enable start fixed update late ");

    EXPECT_FALSE(SceneObject::Find("child"));
    EXPECT_FALSE(SceneObject::Find("/hidden/child"));
    EXPECT_FALSE(SceneObject::FindWithTag("Marked"));
    EXPECT_FALSE(SceneObject::FindOfType<Probe>());
    EXPECT_TRUE(hidden->GetTransform().Find("child"));

    hidden->SetHidden(false);
    EXPECT_EQ(SceneObject::Find("/hidden/child"), child);
    EXPECT_EQ(SceneObject::FindWithTag("Marked"), child);
}

TEST_F(Lifecycle, AnExceptionEndsOnlyItsCall) {
    int calls = 0;
    onCall = [&](Behaviour&, std::string_view call) {
        ++calls;
        throw Error(std::string(call));
    };
    SceneObject::Create("a")->AddComponent<Probe>();
    SceneObject::Create("b")->AddComponent<Probe>();
    Step();
    EXPECT_EQ(calls, 12);
    EXPECT_EQ(m_log.Errors().size(), 12u);
}

TEST_F(Lifecycle, CallsStayPairedWhateverTheCallbacksDo) {
    Random random(7);
    std::vector<Handle<SceneObject>> objects;
    std::map<int, int> created, enabled;
    int budget = 20000;
    const auto meddle = [&] {
        const Handle<SceneObject> a = objects[random.Range(0, int(objects.size()))];
        const Handle<SceneObject> b = objects[random.Range(0, int(objects.size()))];
        const Handle<Transform> parent = b ? &b->GetTransform() : nullptr;
        const int choice = random.Range(0, 8);
        if (!a)
            *std::ranges::find(objects, a) = SceneObject::Create("new", parent);
        else if (choice < 2)
            a->AddComponent<Probe>();
        else if (choice < 4)
            a->SetActive(random.Range(0, 4) > 0);
        else if (choice == 4)
            a->GetTransform().SetParent(parent);
        else if (choice == 5)
            DestroyImmediate(a->GetComponent<Probe>());
        else if (choice == 6)
            DestroyImmediate(a);
        else if (random.Range(0, 20) == 0)
            Scenes::Unload(a->GetScene());
    };
    onCall = [&](Behaviour& self, std::string_view call) {
        int& isEnabled = enabled[self.InstanceId()];
        created[self.InstanceId()] += (call == "create") - (call == "destroy");
        isEnabled += (call == "enable") - (call == "disable");
        EXPECT_EQ(isEnabled, call != "create" && call != "disable" && call != "destroy") << call;
        if (budget-- > 0 && random.Range(0, 2) == 0)
            meddle();
    };
    objects.resize(12);
    while (budget-- > 0) {
        Guarded(meddle);
        Step();
    }
    Scenes::DestroyAll();
    for (const auto& [id, count] : created)
        EXPECT_EQ(count, 0) << id;
}

TEST_F(Lifecycle, UpdatesFollowTheOrderOfEnablingWhileBehavioursComeAndGo) {
    std::vector<Handle<Probe>> probes;
    for (const char* name : {"a", "b", "c", "d", "e"})
        probes.push_back(SceneObject::Create(name)->AddComponent<Probe>());
    Step();
    std::string order;
    std::function<void()> duringB;
    onCall = [&](Behaviour& self, std::string_view call) {
        if (call != "update")
            return;
        order += self.Name();
        if (self.Name() == "b" && duringB)
            std::exchange(duringB, nullptr)();
    };

    duringB = [&] {
        probes[3]->SetEnabled(false);
        DestroyImmediate(probes[0]);
        SceneObject::Create("f")->AddComponent<Probe>();
    };
    Step();
    EXPECT_EQ(order, "abce");

    order.clear();
    probes[3]->SetEnabled(true);
    Step();
    EXPECT_EQ(order, "bcedf");

    // After the lists have closed their gaps, a behaviour that leaves must still leave its own place.
    order.clear();
    duringB = [&] { probes[4]->SetEnabled(false); };
    Step();
    EXPECT_EQ(order, "bcdf");
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPoseOnRequest) {
    Transform& parent = SceneObject::Create("parent")->GetTransform();
    parent.SetPosition({1, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = SceneObject::Create("child")->GetTransform();
    child.SetPosition({3, 0, 0});

    child.SetParent(parent);
    EXPECT_EQ(child.LocalPosition(), Vector3(0, 0, 1));
    EXPECT_EQ(child.LossyScale(), Vector3::One());
    parent.SetPosition({1, 5, 0});
    EXPECT_EQ(child.Position(), Vector3(3, 5, 0));
    EXPECT_THROW(parent.SetParent(child), ArgumentError);
    child.SetParent({}, false);
    EXPECT_EQ(child.Position(), Vector3(0, 0, 1));
}

TEST_F(LifecycleThreaded, MessagesFromAnotherThreadArriveInOrder) {
    SceneObject::Create("Listener")->AddComponent<Probe>()->SetEnabled(false);
    TakeCalls();
    const std::jthread sender([] {
        for (const char* text : {"a", "b", "c"})
            SceneObject::PostMessage("Listener", "Hear", text);
    });
    EXPECT_TRUE(StepUntil([&] { return m_calls == "a b c "; }));
}

} // namespace
