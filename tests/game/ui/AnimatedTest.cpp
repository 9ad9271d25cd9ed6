/*
 * Drives the animated interface widgets through simulated time and compares what they show with
 * worked-out values. A test builds a widget on scene objects, sets its fields, starts it, and
 * advances time with Step, reading the state in between; the bar tests instead hand frame times
 * straight to TweenMid through the shared Trail helper. Callbacks write into locals of the test by
 * reference, so the frames that fire them have to run before the test returns. Frame counts fall
 * clearly before or after a delay or duration, so changing a time in a test means recounting its
 * steps.
 */
#include "engine/animation/animator/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Text.h"
#include "engine/input/Inject.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "game/ui/widgets/animated/AnimatorGroup.h"
#include "game/ui/widgets/animated/AutoDisable.h"
#include "game/ui/widgets/animated/AutoRoll.h"
#include "game/ui/widgets/animated/CustomAnimationCurve.h"
#include "game/ui/widgets/animated/ItemMove.h"
#include "game/ui/widgets/animated/PanelTweenHelper.h"
#include "game/ui/widgets/animated/ProgressBar.h"
#include "game/ui/widgets/animated/TypeWriterEffect.h"
#include "support/engine/CanvasTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

class AnimatedTest : public Testing::CanvasTest {};

/// The middle layer's share after each of so many frames of 0.1 s.
template <class Bar>
std::vector<float> Trail(Bar& bar, int frames) {
    std::vector<float> shares;
    for (int i = 0; i < frames; ++i) {
        // The time is passed in directly and no frames run here, so n samples cover exactly n
        // times 0.1 s.
        bar.TweenMid(0.1f);
        // One bar type has an image in the middle and the other a slider, so the branch must be
        // taken at compile time: the accessor of the one does not exist on the other. Rounding to
        // two decimals lets the samples be compared with literals although repeated steps add up
        // small float errors.
        if constexpr (std::is_same_v<Bar, ProgressBar>)
            shares.push_back(std::round(bar.mid->FillAmount() * 100) / 100);
        else
            shares.push_back(std::round(bar.mid->Value() * 100) / 100);
    }
    return shares;
}

TEST_F(AnimatedTest, AProgressBarsMiddleHoldsThenTrailsTheFront) {
    const auto bar = Add<UI::Image>({0, 0, 100, 10})->Owner().AddComponent<ProgressBar>();
    bar->front = Add<UI::Image>({0, 0, 100, 10});
    bar->mid = Add<UI::Image>({0, 0, 100, 10});
    bar->delayTime = 0.5f;
    bar->SetValue(0.8f, true);
    bar->SetValue(0.3f, false);
    EXPECT_FLOAT_EQ(bar->front->FillAmount(), 0.3f);
    // The first five calls use up the 0.5 s delay. After that the middle falls by 0.1 a call, one
    // whole bar a second, so it goes from 0.8 to 0.3 in five calls and the eleventh shows that it
    // does not pass the front.
    EXPECT_THAT(Trail(*bar, 11),
                ElementsAre(0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.3f));

    // With a fixed time, tweenSpeed is the length of the whole move in seconds, whatever the
    // distance: 0.3 to 0.7 takes 2 s here.
    bar->fixedTweenTime = true;
    bar->tweenSpeed = 2;
    bar->SetValue(0.7f, false);
    EXPECT_FLOAT_EQ(bar->mid->FillAmount(), 0.3f) << "from where it was";
    // Index i is read after (i + 1) times 0.1 s. So fixed[9] is at 1.0 s, 0.5 s into the 2 s move:
    // 0.3 + 0.4 / 4 = 0.4. The move ends at 2.5 s, which is index 24.
    const std::vector<float> fixed = Trail(*bar, 25);
    EXPECT_FLOAT_EQ(fixed[4], 0.3f) << "in its delay";
    EXPECT_FLOAT_EQ(fixed[9], 0.4f) << "a quarter of the way, 0.5 s after the delay";
    EXPECT_LT(fixed[23], 0.7f);
    EXPECT_FLOAT_EQ(fixed[24], 0.7f) << "2 s after the delay";

    // Values past a full bar are clamped to 1.
    bar->SetValue(1.7f, true);
    EXPECT_FLOAT_EQ(bar->front->FillAmount(), 1);

    bar->Owner().SendMessage("SetValue", 0.5f);
    EXPECT_FLOAT_EQ(bar->front->FillAmount(), 0.5f) << "as a script sends it";
    // An integer argument has to reach the float parameter. The 5 s in a single call outlast the
    // delay and the move together, 2.5 s, and still leave the middle exactly on the front.
    bar->Owner().SendMessage("TweenMid", 5);
    EXPECT_FLOAT_EQ(bar->mid->FillAmount(), 0.5f);
}

TEST_F(AnimatedTest, ABarOfSlidersTrailsInTheSameWay) {
    const auto bar = Add<UI::Image>({0, 0, 100, 10})->Owner().AddComponent<ProgressBarGroup>();
    bar->front = Add<UI::Image>({0, 0, 100, 10})->Owner().AddComponent<UI::Slider>();
    bar->mid = Add<UI::Image>({0, 0, 100, 10})->Owner().AddComponent<UI::Slider>();
    bar->SetValue(1, true);
    bar->SetValue(0.75f, false);
    // No delay is set, so the first call already moves. The third step would reach 0.7 but is cut
    // at the front's 0.75.
    EXPECT_THAT(Trail(*bar, 4), ElementsAre(0.9f, 0.8f, 0.75f, 0.75f));
}

TEST_F(AnimatedTest, ASequenceCallsBackInOrderAndEndsAfterItsIntervals) {
    m_package.Write("Pop.controller", R"({"states": {"Idle": {}, "Pop": {}}})");
    const auto group = SceneObject::Create("Group")->AddComponent<AnimatorGroup>();
    for (int i = 0; i < 3; ++i) {
        const auto animator = SceneObject::Create("Item", group->GetTransform())->AddComponent<Animator>();
        animator->SetController(Resources::Load<AnimatorController>("Pop"));
    }
    // An inactive child without an animator must not add an interval: only three items are heard
    // below.
    SceneObject::Create("Hidden", group->GetTransform())->SetActive(false);
    std::vector<std::string> heard;
    double ended = 0;
    const double start = Time::Now();
    group->PlaySequence(
        0.2f, "Pop", [&] { ended = Time::Now() - start; },
        [&](int item) { heard.push_back("end " + std::to_string(item)); },
        [&](int item) { heard.push_back("start " + std::to_string(item)); });
    Step(40);
    // Starts carry the item's index from zero, while ends carry how many items are finished, so
    // item 0 gives "start 0" and then "end 1". An item ends before the next one starts.
    EXPECT_THAT(heard, ElementsAre("start 0", "end 1", "start 1", "end 2", "start 2", "end 3"));
    EXPECT_NEAR(ended, 0.6, 0.1) << "three intervals, each ending on a frame";
    EXPECT_EQ(group->animators.front()->CurrentState(), "Pop");
    EXPECT_FALSE(group->isRuning);
}

TEST_F(AnimatedTest, ATypewriterShowsACharacterEachStepOfItsTime) {
    const auto text = Add<UI::Text>({0, 0, 300, 50});
    const auto writer = text->Owner().AddComponent<TypeWriterEffect>();
    writer->StartEffect("Tight line");
    std::vector<std::pair<int, double>> changes{{text->MaxVisibleCharacters(), 0}};
    for (int frame = 1; frame <= 150; ++frame) {
        Step(1, 0.01);
        if (text->MaxVisibleCharacters() != changes.back().first)
            changes.emplace_back(text->MaxVisibleCharacters(), frame * 0.01);
    }
    // The ten characters, space included, give the counts 0 to 10, and the final -1 makes twelve
    // entries. This must be an assertion that stops the test, because the lines below index up to
    // 11.
    ASSERT_EQ(changes.size(), 12u);
    for (int count = 0; count <= 10; ++count)
        EXPECT_EQ(changes[count].first, count);
    EXPECT_EQ(changes[11].first, -1) << "all, after a pause";
    // Each wait ends in the first frame after its time.
    for (std::size_t i = 1; i < changes.size(); ++i) {
        // The last wait is the longer pause before the limit is lifted, 0.2 s instead of 0.1 s.
        // The upper bound leaves room for two frames of 0.01 s, and the lower one only for
        // rounding.
        const double wait = changes[i].second - changes[i - 1].second, expected = i == 11 ? 0.2 : 0.1;
        EXPECT_GE(wait, expected - 1e-9) << i;
        EXPECT_LE(wait, expected + 0.021) << i;
    }
    writer->StartEffect("Reel");
    // Stopping shows the whole text at once, without a frame in between.
    writer->StopEffect();
    EXPECT_EQ(text->GetText(), "Reel");
    EXPECT_EQ(text->MaxVisibleCharacters(), -1);
}

TEST_F(AnimatedTest, ATypewriterStartedAgainEndsTheRevealBefore) {
    const auto text = Add<UI::Text>({0, 0, 300, 50});
    const auto writer = text->Owner().AddComponent<TypeWriterEffect>();
    writer->StartEffect("Tight line");
    // After 0.35 s the first reveal is part of the way through and has about 0.85 s left. The 1.5
    // s watched below would therefore show extra counts if it were still running.
    Step(35, 0.01);
    writer->StartEffect("Reel");
    std::vector<int> shown{text->MaxVisibleCharacters()};
    for (int frame = 0; frame < 150; ++frame) {
        Step(1, 0.01);
        if (text->MaxVisibleCharacters() != shown.back())
            shown.push_back(text->MaxVisibleCharacters());
    }
    EXPECT_THAT(shown, ElementsAre(0, 1, 2, 3, 4, -1));
}

TEST_F(AnimatedTest, AutoRollStepsAtItsSpeedAndStopsAtEitherEnd) {
    // A view 200 high over a content 1000 high, which may be pulled past its ends.
    const auto view = Add<UI::Image>({50, 50, 200, 200});
    const auto scroll = view->Owner().AddComponent<UI::ScrollView>();
    // An elastic view accepts positions beyond 0 and 1, so the limits checked below have to come
    // from the roll itself.
    ASSERT_EQ(scroll->movementType, UI::MovementType::Elastic);
    UI::RectTransform& content = UI::RectTransform::Of(*SceneObject::Create("Content", view->GetTransform()));
    // Anchored along the top edge and stretched to the view's width, with its pivot at the top, so
    // a normalized height of 1 shows the top of the content and 0 its bottom.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 1000});
    scroll->content = content;
    const auto roll = view->Owner().AddComponent<AutoRoll>();
    roll->topEdgeDistance = 250;
    Step();
    scroll->SetNormalizedPosition(1, 0.5f);
    roll->StartRoll();

    Inject::MouseMove({200, 100});
    Step(2);
    const float before = scroll->NormalizedPosition().y;
    Step();
    // The scrollable height is 1000 - 200 = 800, so a step of 0.02 moves the content by 16 units.
    EXPECT_NEAR(before - scroll->NormalizedPosition().y, 0.02f, 1e-4f) << "a step a frame";
    // A pointer below topEdgeDistance rolls to the bottom and one above it rolls to the top. A
    // full run takes 1 / 0.02 = 50 frames, so 100 frames leave many in which an overshoot would
    // show.
    for (const auto& [pointer, end] : {std::pair(100.0f, 0.0f), {280.0f, 1.0f}}) {
        Inject::MouseMove({200, pointer});
        float lowest = 1, highest = 0;
        for (int frame = 0; frame < 100; ++frame) {
            Step();
            lowest = std::min(lowest, scroll->NormalizedPosition().y);
            highest = std::max(highest, scroll->NormalizedPosition().y);
        }
        EXPECT_GE(lowest, -1e-4f) << pointer;
        EXPECT_LE(highest, 1 + 1e-4f) << pointer;
        EXPECT_NEAR(scroll->NormalizedPosition().y, end, 1e-4f) << pointer;
    }
}

TEST_F(AnimatedTest, AnObjectTurnsItselfOffOrGoesAfterItsDelay) {
    for (const bool destroy : {false, true}) {
        const auto object = SceneObject::Create("Flash");
        // Kept inactive while the fields are set, so the first activation already finds them and
        // the delay is counted from there.
        object->SetActive(false);
        const auto disabler = object->AddComponent<AutoDisable>();
        disabler->delayTime = 0.5f;
        disabler->destroy = destroy;
        object->SetActive(true);
        Step(20);
        EXPECT_TRUE(object && object->IsActiveSelf()) << destroy;
        Step(6);
        // The handle turns false once its object is destroyed, which tells removal apart from
        // merely being switched off.
        EXPECT_EQ(static_cast<bool>(object), !destroy) << destroy;
        if (object) {
            EXPECT_FALSE(object->IsActiveSelf());
        }
    }
}

TEST_F(AnimatedTest, RotationsTakeTheirModeAndCurve) {
    const auto rotator = SceneObject::Create("Reel")->AddComponent<CustomAnimationCurve>();
    bool done = false;
    rotator->Rotate({0, 0, 450}, 1, Tweens::RotateMode::FastBeyond360, [&] { done = true; });
    Step(25, 0.02);
    // 25 frames of 0.02 s are half of the one second, and half of 450 is 225. The end reads as 450
    // - 360 = 90, the mode having allowed more than a full turn.
    EXPECT_NEAR(rotator->GetTransform().EulerAngles().z, 225, 1) << "half-way along a linear curve";
    Step(30, 0.02);
    EXPECT_TRUE(done);
    EXPECT_NEAR(rotator->GetTransform().EulerAngles().z, 90, 0.5f);

    rotator->Rotate({0, 0, 30}, 0.5f, Tweens::RotateMode::LocalAxisAdd);
    Step(30, 0.02);
    // The added 30 degrees start from the 90 left by the first rotation.
    EXPECT_NEAR(rotator->GetTransform().EulerAngles().z, 120, 0.5f);
}

TEST_F(AnimatedTest, AnItemFliesAlongAnArcAndCallsBackOnce) {
    const auto from = SceneObject::Create("From"), to = SceneObject::Create("To");
    from->GetTransform().SetPosition({-100, 0, 0});
    to->GetTransform().SetPosition({100, 0, 0});
    const auto item = SceneObject::Create("Coin")->AddComponent<ItemMove>();
    int calls = 0;
    item->Move(
        from, to, 0.5f, [&] { ++calls; }, 2);
    // The arc's offset may be anything from -200 up to but not including 200, so only its range is
    // checked.
    EXPECT_GE(item->deltaDis.y, -200);
    EXPECT_LT(item->deltaDis.y, 200);
    Step(12, 0.02);
    EXPECT_EQ(calls, 0);
    Step(20, 0.02);
    // 32 frames make 0.64 s, past the 0.5 s flight, so a second call in the frames after landing
    // would be counted.
    EXPECT_EQ(calls, 1);
    EXPECT_LT(Vector3::Distance(item->GetTransform().Position(), {100, 0, 0}), 0.01f);
}

TEST_F(AnimatedTest, APanelRestartsItsOpenTweensAndKnowsHowLongClosingTakes) {
    SceneObject& panel = Add<UI::Image>({0, 0, 100, 100})->Owner();
    const auto open = panel.AddComponent<TweenAnimation>();
    open->id = "open";
    open->kind = TweenKind::Scale;
    open->endValue = {2, 2, 2};
    open->duration = 0.2f;
    open->delay = 0.1f;
    open->autoPlay = false;
    const auto close = panel.AddComponent<TweenAnimation>();
    close->id = "close";
    close->kind = TweenKind::Fade;
    close->duration = 0.4f;
    close->autoPlay = false;
    const auto helper = panel.AddComponent<PanelTweenHelper>();
    // The target is set before the first frame, after which the helper knows the closing time from
    // the tween with the id "close".
    helper->tweenerTarget = panel;
    Step();
    EXPECT_FLOAT_EQ(helper->durationClose, 0.4f);

    helper->PopPanel(true);
    Step(4);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 1) << "still in its delay";
    // Sixteen frames in all outlast the 0.1 s delay plus the 0.2 s of scaling.
    Step(12);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 2);
    helper->PopPanel(true);
    Step(2);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 1) << "from its start again";
}

} // namespace
} // namespace Game
