#include "engine/canvas/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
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

TEST_F(Tweening, ASequenceRunsItsStepsInTurnAndCallsBackBetween) {
    const auto object = SceneObject::Create("a");
    auto& rect = UI::RectTransform::Of(*object);
    std::vector<std::string> heard;
    const auto sequence = Sequence::Create();
    sequence->Append(Tweens::AnchoredMove(rect, {10, 0}, 1)->SetEase(Ease::Linear))
        ->AppendCallback(
            [&] { heard.push_back("moved at " + std::to_string(int(rect.AnchoredPosition().x))); })
        ->AppendInterval(0.5f)
        ->Append(Tweens::AnchoredMove(rect, {10, 20}, 1)->SetEase(Ease::Linear))
        ->OnComplete([&] { heard.push_back("done"); });
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.5f);
    Step(2, 0.25);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(5, 0));
    Step(4, 0.25);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(10, 0)) << "in the pause";
    EXPECT_THAT(heard, testing::ElementsAre("moved at 10"));
    Step(6, 0.25);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(10, 20));
    EXPECT_THAT(heard, testing::ElementsAre("moved at 10", "done"));
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(Tweening, KillingATargetsTweensStopsTheSequenceThatHoldsThem) {
    const auto object = SceneObject::Create("a");
    auto& rect = UI::RectTransform::Of(*object);
    int calls = 0;
    const auto sequence = Sequence::Create();
    sequence->Append(Tweens::AnchoredMove(rect, {10, 0}, 1))->AppendCallback([&] { ++calls; });
    Step(1, 0.25);
    Tween::KillAllOf(rect);
    Step(8, 0.25);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_LT(rect.AnchoredPosition().x, 10);
    EXPECT_EQ(calls, 0);
    EXPECT_THROW(sequence->AppendInterval(1), StateError);

    const auto done = Sequence::Create();
    done->Append(Tweens::AnchoredMove(rect, {-4, 0}, 1))->AppendCallback([&] { ++calls; });
    done->Kill(true);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(-4, 0));
    EXPECT_EQ(calls, 1);
}
