#include "engine/scene/Scenes.h"
#include "engine/scene/types/RegisterType.h"
#include "game/core/CoroutineProxy.h"
#include "game/core/extensions/Hierarchy.h"
#include "game/core/extensions/IsSameAs.h"
#include "game/core/extensions/OperationTask.h"
#include "support/engine/EngineTest.h"

namespace Game {
namespace {

using ExtensionsTest = Testing::EngineTest;

struct Knot : Component {
    static void Describe(TypeBuilder<Knot>& type) {
        type.Field<&Knot::next>("next").Field<&Knot::turns>("turns");
    }

    Handle<Knot> next;
    int turns = 0;
};

const RegisterType<Knot, Component> registered("Knot");

Routine AwaitInto(std::string* outcome, std::shared_ptr<Operation> operation) {
    OperationTask task = AsTask(operation);
    try {
        const bool result = co_await task;
        *outcome = result ? "done" : "false";
    } catch (const ArgumentError& error) {
        *outcome = error.what();
    }
}

TEST_F(ExtensionsTest, TheProxyOutlivesScenesAndIsMadeAnewOnceDestroyed) {
    const auto first = CoroutineProxy::Instance();
    Scenes::Unload(Scenes::Active());
    EXPECT_EQ(CoroutineProxy::Instance(), first);
    DestroyImmediate(first->Owner());
    EXPECT_EQ(CoroutineProxy::Instance()->Name(), "coroutine_proxy");
}

TEST_F(ExtensionsTest, ATaskEndsWithItsOperationOrFailsWithoutOne) {
    std::string outcome;
    const auto operation = Operation::Start({}, [] { return Handle<Object>(); });
    CoroutineProxy::Instance()->StartRoutine(AwaitInto(&outcome, operation));
    EXPECT_EQ(outcome, "");
    Step(2);
    EXPECT_EQ(outcome, "done");

    CoroutineProxy::Instance()->StartRoutine(AwaitInto(&outcome, nullptr));
    EXPECT_THAT(outcome, testing::HasSubstr("asyncOperation"));
}

TEST_F(ExtensionsTest, HierarchiesAreWalkedRootFirstAndThenFromTheLastChild) {
    const auto fish = SceneObject::Create("fish");
    SceneObject::Create("mouth", fish->GetTransform());
    const auto head = SceneObject::Create("fish", fish->GetTransform());
    const auto mouth = SceneObject::Create("mouth", head->GetTransform());
    head->SetActive(false);

    EXPECT_EQ(FindChildExt(*fish, "fish"), fish);
    EXPECT_EQ(FindChildExt(*fish, "mouth"), mouth);
    EXPECT_FALSE(FindChildExt(*fish, "Mouth"));
    SetLayer(*fish, 9);
    EXPECT_EQ(mouth->Layer(), 9);
}

TEST(IsSameAs, ComparesValuesByContent) {
    using List = Value::List;
    const std::tuple<Value, Value, bool> cases[] = {
        {"", {}, true},
        {{}, "", false},
        {List{"", 1}, List{Value(), 1}, true},
        {List{1, 2}, List{1, 2, 3}, false},
        {1, 1.0f, false},
        {Value::Record{{"a", 1}}, Value::Record{{"a", 2}}, false},
        {Value::Boxed(Vector3::Up()), Value::Boxed(Vector3::Up()), true},
        {Value::Boxed(Vector3::Up()), Value::Boxed(Vector3::One()), false},
    };

    for (const auto& [one, another, same] : cases)
        EXPECT_EQ(IsSameAs(one, another), same) << one.ToString() << " and " << another.ToString();
}

TEST_F(ExtensionsTest, ObjectsThatReferToThemselvesAreComparedByTheirFields) {
    const auto one = SceneObject::Create("one")->AddComponent<Knot>();
    const auto another = SceneObject::Create("another")->AddComponent<Knot>();
    one->next = one;
    another->next = another;
    EXPECT_TRUE(IsSameAs(one, another));
    another->turns = 1;
    EXPECT_FALSE(IsSameAs(one, another));
}

} // namespace
} // namespace Game
