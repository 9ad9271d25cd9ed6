#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "support/engine/EngineTest.h"

using namespace Engine;
using Tweening = Testing::EngineTest;

TEST_F(Tweening, FollowsItsEaseOrCurveAndEndsExactly) {
    Transform& transform = SceneObject::Create("a")->GetTransform();
    int completions = 0;
    Tweens::Move(transform, {8, 0, 0}, 1)->SetEase(Ease::InOutQuad)->OnComplete([&] { ++completions; });
    Tweens::Rotate(transform, {0, 280, 0}, 1)->SetCurve(Curve::Linear(0, 0, 2, 1));
    Step(1, 0.25);
    EXPECT_EQ(transform.Position(), Vector3(1, 0, 0));
    EXPECT_NEAR(transform.EulerAngles().y, 340, 1e-3f);
    Step(5, 0.25);
    EXPECT_EQ(transform.Position().x, 8);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, EndsSilentlyWhenKilledOrWithItsTarget) {
    const auto target = SceneObject::Create("a");
    int calls = 0;
    const auto start = [&] { return Tweens::Number(target, 0, 1, 1, [&](double) { ++calls; }); };
    start()->OnComplete([&] { ++calls; })->Kill();
    const Tween::Pointer orphan = start();
    DestroyImmediate(target);
    Step(10, 0.25);
    EXPECT_FALSE(orphan->IsActive());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(m_log.Errors().empty());
}
