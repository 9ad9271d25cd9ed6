/*
 * Checks the input module from end to end: made-up mouse, touch and key input is queued through
 * Inject, Step runs the frames that turn it into events, and listeners write what reached them
 * into one list. Heard hands over that list and empties it, so each expectation covers only what
 * happened since the last. Input has no effect until a frame is stepped, and for that reason the
 * number and length of steps matter in the tests on clicks, repeats and quick taps.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/events/EventTrigger.h"
#include "engine/canvas/text/Text.h"
#include "engine/input/Inject.h"
#include "engine/input/Input.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/types/RegisterType.h"
#include "game/ui/input/StandaloneInputModuleWithMultitouchSwitch.h"
#include "support/engine/CanvasTest.h"

namespace Game {
namespace {

using namespace UI;
using testing::ElementsAre;
using testing::IsEmpty;

// Two areas with a gap of 100 between them, so a pointer in one is never over the other. Their
// centres are (50, 50) and (250, 50).
constexpr Rect kLeft{0, 0, 100, 100}, kRight{200, 0, 100, 100};

class InputModuleTest : public Testing::CanvasTest {
protected:
    template <class T>
    Handle<T> AddControl(Rect area, const Handle<Component>& parent = {}) {
        // The Graphic comes first because it gives the control an area that the pointer can hit.
        return Add<Graphic>(area, parent)->Owner().template AddComponent<T>();
    }

    Handle<Button> AddButton(std::string name, Rect area, const Handle<Component>& parent = {}) {
        const auto button = AddControl<Button>(area, parent);
        // The name is captured by value since the listener outlives this call.
        button->onClick += [this, name] { m_heard.push_back(name); };
        return button;
    }

    Handle<EventTrigger> AddRecorder(Rect area) {
        using enum EventTriggerType;
        const auto trigger = AddControl<EventTrigger>(area);
        // The pairs live only as long as the loop, so each listener keeps its own copy of its
        // entry.
        for (const auto& entry : {std::pair(PointerEnter, "enter"),
                                  {PointerExit, "exit"},
                                  {PointerDown, "down"},
                                  {PointerUp, "up"},
                                  {PointerClick, "click"},
                                  {BeginDrag, "begin"},
                                  {Drag, "drag"},
                                  {EndDrag, "end"},
                                  {Drop, "drop"},
                                  {Scroll, "scroll"}})
            trigger->AddEntry(entry.first, [this, entry](const auto&) { m_heard.push_back(entry.second); });
        return trigger;
    }

    void Tap(Vector2 position) {
        // Three frames let the press and the release both be handled before the next tap is
        // queued.
        Inject::Tap(position);
        Step(3);
    }

    void Stroke(Key key) {
        Inject::KeyDown(key);
        Inject::KeyUp(key);
        Step();
    }

    std::vector<std::string> Heard() { return std::exchange(m_heard, {}); }

    // Built before the test body runs, so every test here starts with a module in the scene.
    Handle<StandaloneInputModuleWithMultitouchSwitch> m_module =
        SceneObject::Create("Events")->AddComponent<StandaloneInputModuleWithMultitouchSwitch>();
    std::vector<std::string> m_heard;
};

TEST_F(InputModuleTest, ATapPressesTheFrontButtonOnly) {
    AddButton("back", kLeft);
    const auto front = AddButton("front", {50, 0, 100, 100});
    Add<Text>({0, 0, 100, 100}, front);
    // The point (75, 50) lies on both buttons and (25, 50) only on the back one. The label is a
    // child of the front button, and a tap that lands on it must still press the button.
    Tap({75, 50});
    Tap({25, 50});
    EXPECT_THAT(Heard(), ElementsAre("front", "back"));

    // A button that cannot be used still covers what is behind it, so the tap is swallowed and
    // "back" is not heard either.
    front->Owner().AddComponent<CanvasGroup>()->interactable = false;
    Tap({75, 50});
    EXPECT_THAT(Heard(), IsEmpty());
}

// Receives a message by its name in the prefab and renames the object passed along, which leaves a
// mark the test can look for.
struct Doorbell : Behaviour {
    static void Describe(TypeBuilder<Doorbell>& type) { type.Message<&Doorbell::Ring>("Ring"); }
    void Ring(const Value& caller) { Handle<SceneObject>::From(caller)->SetName("Rang"); }
};

// Registered during static initialisation, before a test runs, so that the prefab can name the
// type.
const RegisterType<Doorbell, Behaviour> registered("Doorbell");

TEST_F(InputModuleTest, ACopiedButtonSendsTheMessagesOfItsFileWithinTheCopy) {
    m_package.Write("Door.prefab", R"({"name": "Door", "components": [{"type": "Doorbell"}], "children": [
        {"name": "Knob", "components": [{"type": "Image"}, {"type": "Button",
            "onClick": [{"target": "#Door", "message": "Ring", "object": "#Knob"}]}]}]})");
    const auto door = Instantiate(Resources::Load<Template>("Door")->Root(), m_canvas->GetTransform());
    Tap({200, 150});
    // "#Door" and "#Knob" have to point into the instantiated copy. Had they stayed with the
    // template, no child of this door would be called Rang.
    EXPECT_TRUE(door->GetTransform().Find("Rang"));
}

TEST_F(InputModuleTest, AMouseClickIsOneClickHoweverLongItLasts) {
    AddButton("left", kLeft);
    Inject::MouseMove(kLeft.Center());
    // With 0 frames the press and the release are both waiting when the next frame starts, and
    // this must still make one click, as must a press held for 1 or 5 frames.
    for (const int frames : {0, 1, 5}) {
        Inject::KeyDown(Key::MouseLeft);
        Step(frames);
        Inject::KeyUp(Key::MouseLeft);
        Step(5);
        EXPECT_THAT(Heard(), ElementsAre("left")) << frames;
    }
}

TEST_F(InputModuleTest, TheMouseHoversAndScrolls) {
    AddRecorder(kLeft);
    Inject::MouseMove(kLeft.Center());
    Inject::MouseScroll({0, 1});
    Step(2);
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverObject());
    Inject::MouseMove(kRight.Center());
    Step();
    EXPECT_THAT(Heard(), ElementsAre("enter", "scroll", "exit"));
}

TEST_F(InputModuleTest, ASecondFingerCountsOnlyWithMultitouch) {
    AddButton("left", kLeft);
    AddButton("right", kRight);
    const auto pressBoth = [&](TouchType firstType) {
        // The second finger goes down while the first is still held, and the first is lifted
        // first, which fixes the order "left", "right" once multitouch is on.
        Inject::TouchDown(0, kLeft.Center(), firstType);
        Inject::TouchDown(1, kRight.Center());
        Step(2);
        Inject::TouchUp(0, kLeft.Center());
        Step(2);
        Inject::TouchUp(1, kRight.Center());
        Step(2);
        return Heard();
    };
    EXPECT_THAT(pressBoth(TouchType::Direct), ElementsAre("left"));
    // An indirect first touch presses nothing, yet the direct finger beside it is still ignored as
    // a second one.
    EXPECT_THAT(pressBoth(TouchType::Indirect), IsEmpty());
    m_module->m_EnableMultitouch = true;
    EXPECT_THAT(pressBoth(TouchType::Direct), ElementsAre("left", "right"));
}

TEST_F(InputModuleTest, QuickTapsAreCounted) {
    std::vector<int> counts;
    AddControl<EventTrigger>(kLeft)->AddEntry(EventTriggerType::PointerClick, [&](const auto& event) {
        // The listener gets the base event. Casting to a reference throws on a wrong type, so a
        // mismatch cannot pass unnoticed.
        counts.push_back(dynamic_cast<PointerEvent&>(*event).clickCount);
    });
    Tap(kLeft.Center());
    Tap(kLeft.Center());
    // Twenty frames are long enough to end the series, so the third tap counts from 1 again.
    Step(20);
    Tap(kLeft.Center());
    EXPECT_THAT(counts, ElementsAre(1, 2, 1));
}

TEST_F(InputModuleTest, ADragPastTheThresholdTakesThePressFromAButtonInside) {
    AddButton("button", kLeft, AddRecorder({0, 0, 400, 100}));
    Inject::TouchDown(0, {50, 50});
    // Five pixels are below the drag threshold, so the press still belongs to the button. The
    // release at x = 70 is 20 pixels from the start: the recorder around the button takes over the
    // drag, and no click is heard although the finger never left the button.
    Inject::TouchMove(0, {55, 50});
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("enter"));
    Inject::TouchUp(0, {70, 50});
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("begin", "drag", "drop", "end", "exit"));
}

TEST_F(InputModuleTest, ACancelledTouchLetsGoWithoutAClick) {
    AddRecorder(kLeft);
    Inject::TouchDown(0, kLeft.Center());
    Inject::TouchCancel(0);
    Step(3);
    EXPECT_THAT(Heard(), ElementsAre("enter", "down", "up", "exit"));
}

TEST_F(InputModuleTest, LosingTheFocusEndsADragAndLeavesNothingPressed) {
    AddRecorder(kLeft);
    Inject::TouchDown(0, kLeft.Center());
    Inject::TouchMove(0, kRight.Center());
    Step(2);
    // Throws away what the press and the drag produced, including the exit from the left area, so
    // that only the effects of losing the focus are compared.
    Heard();
    Application::SetFocused(false);
    Step();
    // Up and end are sent but no drop, since nobody let go over a target on purpose.
    EXPECT_THAT(Heard(), ElementsAre("up", "end"));
    Inject::ReleaseAll();
    Step(2);

    Application::SetFocused(true);
    Inject::TouchDown(1, kLeft.Center());
    Step(2);
    Application::SetFocused(false);
    Inject::ReleaseAll();
    Step(2);
    // Without a drag the pointer is still over the area, so it gets an exit as well, and again no
    // click.
    EXPECT_THAT(Heard(), ElementsAre("enter", "down", "up", "exit"));
}

TEST_F(InputModuleTest, AHeldDirectionRepeatsAfterTheDelay) {
    const auto trigger = AddControl<EventTrigger>(kLeft);
    std::vector<int> frames;
    trigger->AddEntry(EventTriggerType::Move, [&](const auto&) { frames.push_back(Time::FrameCount()); });
    m_module->forceModuleActive = true;
    // Set before the first step, so that the trigger is the selected object when the key goes
    // down.
    EventSystem::Current()->firstSelected = trigger->Owner();
    Step(10, 0.03);
    Inject::KeyDown(Key::Right);
    Step(26, 0.03);
    Inject::KeyUp(Key::Right);
    Inject::KeyDown(Key::Left);
    Step(10, 0.03);
    // The key is first seen in frame 11 and repeats 17 frames later, after 0.51 seconds, then
    // every 4 frames or 0.12 seconds. The change to Left after frame 36 waits for that interval
    // and comes at 40. Nothing follows at 44, because the long delay starts over for a new
    // direction.
    EXPECT_THAT(frames, ElementsAre(11, 28, 32, 36, 40));
}

TEST_F(InputModuleTest, KeysMoveTheSelectionAndSubmit) {
    AddButton("left", kLeft);
    const auto toggle = AddControl<Toggle>(kRight);
    Tap(kLeft.Center());
    Step(10);
    Stroke(Key::Right);
    Stroke(Key::Return);
    EXPECT_TRUE(toggle->IsOn());
    // The single "left" comes from the tap. Return went to the toggle, so the arrow key really had
    // moved the selection.
    EXPECT_THAT(Heard(), ElementsAre("left"));
}

TEST_F(InputModuleTest, AHandlerMayDestroyTheWholeScreen) {
    // The recording listener was added first and runs before this one, which destroys the canvas
    // and the module while the click is still being delivered. The second tap then finds nothing
    // to press and must do no harm.
    AddButton("left", kLeft)->onClick += [this] {
        DestroyImmediate(m_canvas->Owner());
        DestroyImmediate(m_module->Owner());
    };
    Tap(kLeft.Center());
    Tap(kLeft.Center());
    EXPECT_THAT(Heard(), ElementsAre("left"));
    EXPECT_FALSE(m_log.Contains("destroyed"));
}

TEST_F(InputModuleTest, AFieldIsTypedInUntilReturnOrEscape) {
    const auto field = AddControl<InputField>(kLeft);
    field->textComponent = Add<Text>(kLeft, field);
    field->characterLimit = 8;
    field->onEndEdit += [this](const std::string& text) { m_heard.push_back(text); };
    Tap(kLeft.Center());
    EXPECT_TRUE(Input::IsTextEntryWanted());
    // Left puts the caret between the last two characters and Backspace removes the one before it,
    // leaving "ax". The limit counts characters, not bytes, so six of the next seven fit, making
    // eight.
    Inject::Text("a鱼x");
    Stroke(Key::Left);
    Stroke(Key::Backspace);
    Stroke(Key::End);
    Inject::Text("今天去钓大鱼吧");
    Step();
    // The text is wider than the field, so only its end, where the caret stands, is displayed.
    EXPECT_EQ(field->textComponent->GetText(), "去钓大鱼");
    Stroke(Key::Return);
    EXPECT_FALSE(Input::IsTextEntryWanted());

    // A tap at the left edge puts the caret before the first character, so Delete removes the "a".
    // Escape then goes back to the text from before this edit, and that is what the second end of
    // editing reports.
    Tap({1, 50});
    Stroke(Key::Delete);
    EXPECT_EQ(field->GetText(), "x今天去钓大鱼");
    Stroke(Key::Escape);
    EXPECT_THAT(Heard(), ElementsAre("ax今天去钓大鱼", "ax今天去钓大鱼"));
}

} // namespace
} // namespace Game
