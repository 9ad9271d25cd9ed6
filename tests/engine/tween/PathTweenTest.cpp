#include "engine/tween/PathTween.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/LinearPath.h"
#include "support/engine/EngineTest.h"

using namespace Engine;
using PathTweening = Testing::EngineTest;

TEST(LinearPath, WalksItsSegmentsAtOneSpeed) {
    const LinearPath path({{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 1, 0}});
    EXPECT_EQ(path.Length(), 4);
    const std::pair<float, Vector3> cases[] = {{-1, {0, 0, 0}},        {0.25f, {1, 0, 0}}, {0.75f, {3, 0, 0}},
                                               {0.875f, {3, 0.5f, 0}}, {1, {3, 1, 0}},     {2, {3, 1, 0}}};
    for (const auto& [share, expected] : cases)
        EXPECT_LT(Vector3::Distance(path.PointAt(share), expected), 1e-6f) << share;
    EXPECT_EQ(LinearPath({}).PointAt(0.5f), Vector3());
    EXPECT_EQ(LinearPath({{1, 2, 3}}).PointAt(0.5f), Vector3(1, 2, 3));
}

TEST_F(PathTweening, MovesFromWhereItIsThroughThePointsAndCallsEachStep) {
    Transform& transform = SceneObject::Create("a")->GetTransform();
    transform.SetPosition({-2, 0, 0});
    int updates = 0, completions = 0;
    Tweens::Path(transform, {{0, 0, 0}, {0, 2, 0}}, 1, [&] { ++updates; })
        ->SetEase(Ease::Linear)
        ->OnComplete([&] { ++completions; });
    Step(1, 0.25);
    EXPECT_LT(Vector3::Distance(transform.Position(), {-1, 0, 0}), 1e-5f);
    Step(2, 0.25);
    EXPECT_LT(Vector3::Distance(transform.Position(), {0, 1, 0}), 1e-5f);
    Step(4, 0.25);
    EXPECT_EQ(transform.Position(), Vector3(0, 2, 0));
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(completions, 1);
}
