/*
 * Exercises the touch and pointer controls, partly by calling their handlers with hand-made events
 * and partly by injecting touches that pass through the real input module. Direct calls give exact
 * deltas and finger ids, while injected touches also test hit detection, event order and what
 * happens when an object is hidden under a finger. Listeners append names to a list, so a test
 * checks the order and number of events as well as their presence. Injected input is followed by
 * Step, because the input module works through it in the frames that come after.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/input/Inject.h"
#include "game/core/events/GameEventManager.h"
#include "game/ui/controls/DragDir.h"
#include "game/ui/controls/DraggableAndSnappableUI.h"
#include "game/ui/controls/ItemAlpha01.h"
#include "game/ui/controls/ReturnButtonReceiver.h"
#include "game/ui/controls/TextLinkClickHelper.h"
#include "game/ui/controls/TransimButton.h"
#include "game/ui/controls/VirtualButton.h"
#include "game/ui/input/StandaloneInputModuleWithMultitouchSwitch.h"
#include "support/engine/CanvasTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

class ControlsTest : public Testing::CanvasTest {
protected:
    ControlsTest() {
        // Without an input module on the scene, injected touches would not be turned into pointer
        // events.
        SceneObject::Create("Events")->AddComponent<StandaloneInputModuleWithMultitouchSwitch>();
        Step();
    }

    /// A finger drawn from one point to another in even steps, a frame each, and left down.
    void Hold(Vector2 from, Vector2 to, int steps = 10) {
        Inject::TouchDown(0, from);
        Step();
        // Counting from 1 to steps makes the last move land exactly on the end point. The cast
        // keeps the division from being done in integers, which would hold the finger at its start
        // until the final step.
        for (int i = 1; i <= steps; ++i) {
            Inject::TouchMove(0, Math::Lerp(from, to, static_cast<float>(i) / steps));
            Step();
        }
    }

    void Drag(Vector2 from, Vector2 to, int steps = 10) {
        Hold(from, to, steps);
        Inject::TouchUp(0, to);
        Step();
    }

    // What the listeners heard, in order; tests clear it between phases so that each is judged
    // alone.
    std::vector<std::string> m_heard;
};

TEST_F(ControlsTest, SwipesFireOneDirectionOnceTheyAreLongEnoughInTime) {
    const auto swipes = Add<UI::Image>({0, 0, 400, 300})->Owner().AddComponent<DragDir>();
    swipes->OnUp += [this](Handle<DragDir>, const UI::PointerEvent&) { m_heard.push_back("up"); };
    swipes->OnDown += [this](Handle<DragDir>, const UI::PointerEvent&) { m_heard.push_back("down"); };
    swipes->OnLeft += [this](Handle<DragDir>, const UI::PointerEvent&) { m_heard.push_back("left"); };
    swipes->OnRight += [this](Handle<DragDir>, const UI::PointerEvent&) { m_heard.push_back("right"); };
    // The length of the whole movement counts, not that of one axis: (8, 8) is about 11.3 long and
    // fires, (7, 7) about 9.9 and does not. The larger axis picks the direction, and the tie at
    // (8, 8) goes to the vertical.
    const struct {
        Vector2 delta;
        const char* heard;
    } cases[] = {{{8, 8}, "up"},     {{7, 7}, ""},        {{0, 11}, "up"},    {{0, 9}, ""},
                 {{-11, 0}, "left"}, {{11, -3}, "right"}, {{-3, -11}, "down"}};
    for (const auto& row : cases) {
        m_heard.clear();
        UI::PointerEvent event;
        swipes->OnBeginDrag(event);
        event.delta = row.delta;
        swipes->OnDrag(event);
        swipes->OnEndDrag(event);
        EXPECT_EQ(m_heard.empty() ? "" : m_heard.front(), std::string(row.heard))
            << row.delta.x << "," << row.delta.y;
        EXPECT_LE(m_heard.size(), 1u);
    }

    m_heard.clear();
    UI::PointerEvent slow;
    slow.delta = {0, 6};
    swipes->OnDrag(slow);
    // Two moves of 6 would make 12, enough to fire, but the first has expired by the time the
    // second comes. The third joins the second while that is still fresh, and those two fire.
    Step(26);
    swipes->OnDrag(slow);
    EXPECT_TRUE(m_heard.empty()) << "spread over more than half a second";
    swipes->OnDrag(slow);
    EXPECT_THAT(m_heard, ElementsAre("up"));

    m_heard.clear();
    // Ten steps over 200 units are 20 a frame, so a single frame is already long enough for a
    // swipe.
    Drag({100, 50}, {100, 250});
    EXPECT_THAT(m_heard, testing::Contains("up"));
    EXPECT_THAT(m_heard, testing::Each("up")) << "a long drag may fire several";
}

TEST_F(ControlsTest, AVirtualButtonStaysHeldUntilItsOwnFingerLetsGo) {
    const auto button = Add<UI::Image>({100, 100, 100, 100})->Owner().AddComponent<VirtualButton>();
    button->OnButtonUp += [this](Handle<VirtualButton>, const UI::PointerEvent&) { m_heard.push_back("up"); };
    button->OnButtonClick +=
        [this](Handle<VirtualButton>, const UI::PointerEvent&) { m_heard.push_back("click"); };
    UI::PointerEvent first, second;
    first.pointerId = 0;
    second.pointerId = 1;
    button->OnPointerDown(first);
    EXPECT_TRUE(button->isDown);
    Step();
    EXPECT_FALSE(button->isDown) << "for one frame";
    // Another finger's release must not end the hold; the button remembers the id that pressed it.
    button->OnPointerUp(second);
    EXPECT_TRUE(button->isHold);
    button->OnPointerUp(first);
    EXPECT_FALSE(button->isHold);

    m_heard.clear();
    button->OnPointerDown(first);
    // Disabling a held button counts as a full release, with "up" and then "click". The second
    // call finds it already disabled and must not repeat them.
    button->SetInteractable(false);
    button->SetInteractable(false);
    EXPECT_THAT(m_heard, ElementsAre("up", "click"));
    EXPECT_FALSE(button->isHold);
    button->OnPointerDown(first);
    EXPECT_FALSE(button->isHold) << "not while it cannot be used";
}

TEST_F(ControlsTest, AVirtualButtonHiddenWhileHeldLetsGoWithoutAClick) {
    const auto button = Add<UI::Image>({100, 100, 100, 100})->Owner().AddComponent<VirtualButton>();
    // The three events are joined to one list by a loop over pointers to them, each listener
    // noting its own name.
    for (auto [event, name] : {std::pair(&button->OnButtonDown, "down"),
                               {&button->OnButtonUp, "up"},
                               {&button->OnButtonClick, "click"}})
        *event += [this, name](Handle<VirtualButton>, const UI::PointerEvent&) { m_heard.push_back(name); };
    Step();
    Inject::TouchDown(0, {150, 150});
    Step();
    ASSERT_TRUE(button->isHold);

    // Hiding ends the hold within the call itself, before another frame runs, and sends "up" but
    // no "click", unlike disabling the button.
    button->Owner().SetActive(false);
    EXPECT_FALSE(button->isHold);
    EXPECT_TRUE(button->isUp);
    Step();
    EXPECT_FALSE(button->isUp) << "for one frame, hidden or not";
    // The finger is lifted while the button is inactive and cannot receive the release, so the
    // state on its return rests on what was reset when it was hidden.
    Inject::TouchUp(0, {150, 150});
    Step(3);
    button->Owner().SetActive(true);
    Step();
    EXPECT_FALSE(button->isHold) << "the finger lifted while it was hidden";
    EXPECT_THAT(m_heard, ElementsAre("down", "up"));

    m_heard.clear();
    Inject::Tap({150, 150});
    Step(3);
    EXPECT_THAT(m_heard, ElementsAre("down", "up", "click")) << "and it works as before";
}

TEST_F(ControlsTest, ControlsHiddenInTheMiddleOfADragEndIt) {
    const auto swipes = Add<UI::Image>({0, 0, 40, 40})->Owner().AddComponent<DragDir>();
    swipes->OnUp += [this](Handle<DragDir>, const UI::PointerEvent&) { m_heard.push_back("up"); };
    // The two moves of 6 on either side of the hiding would together be long enough to fire, so
    // silence shows that the first was forgotten. The second move comes without a new OnBeginDrag
    // and still marks the control as dragging.
    UI::PointerEvent event;
    event.delta = {0, 6};
    swipes->OnBeginDrag(event);
    swipes->OnDrag(event);
    swipes->Owner().SetActive(false);
    swipes->Owner().SetActive(true);
    swipes->OnDrag(event);
    EXPECT_TRUE(m_heard.empty()) << "a new drag does not add to the one that was hidden";
    EXPECT_TRUE(swipes->IsDrag);

    const auto parent = Add<UI::Image>({50, 50, 300, 200});
    const auto element = Add<UI::Image>({10, 10, 60, 60}, parent);
    const auto group = element->Owner().AddComponent<UI::CanvasGroup>();
    element->Owner().AddComponent<ItemAlpha01>();
    const auto item = element->Owner().AddComponent<DraggableAndSnappableUI>();
    Step();
    // The finger goes down on the element's centre, 50 + 10 + 30 = 90 on both axes, and is left
    // down so that the hiding below interrupts a live drag.
    Hold({90, 90}, {90, 20});
    Step(20);
    EXPECT_FLOAT_EQ(group->alpha, 1) << "brightened while dragged";
    EXPECT_LT(item->GetTransform().LocalPosition().y, -110) << "half below its parent";

    element->Owner().SetActive(false);
    Inject::TouchUp(0, {90, 20});
    Step(20);
    element->Owner().SetActive(true);
    Step();
    // The parent's lower edge is at -100 and the element is 60 high, so its centre can go no lower
    // than -100 + 30 = -70. It is there one frame after being shown again, with no slide left to
    // wait for.
    EXPECT_FLOAT_EQ(item->GetTransform().LocalPosition().y, -70) << "back inside its parent";
    EXPECT_FLOAT_EQ(group->alpha, 0.3f) << "dimmed again";
}

TEST_F(ControlsTest, ATransimButtonClicksItselfAndOnlyTheNearestButtonBelow) {
    std::vector<std::string> clicks;
    const auto below = [&](const char* name) {
        const auto button = Add<UI::Image>({100, 100, 200, 100})->Owner().AddComponent<UI::Button>();
        button->Owner().SetName(name);
        button->onClick += [&clicks, name] { clicks.push_back(name); };
    };
    // Both share one rectangle and the second is added on top of the first, which makes it the
    // nearest. The tap at (200, 150) lies inside all three buttons, so "Far" stays silent only
    // because the click is passed on to one button and no further.
    below("Far");
    below("Near");
    const auto top = Add<UI::Image>({150, 120, 100, 60})->Owner().AddComponent<TransimButton>();
    top->onClick += [&] { clicks.push_back("Top"); };
    Step();
    Inject::Tap({200, 150});
    Step(3);
    EXPECT_THAT(clicks, ElementsAre("Top", "Near")) << testing::PrintToString(clicks);
}

TEST_F(ControlsTest, ADraggedItemSlidesBackInsideItsParentAndOnlyAPureClickClicks) {
    const auto parent = Add<UI::Image>({50, 50, 300, 200});
    const auto item =
        Add<UI::Image>({10, 10, 60, 60}, parent)->Owner().AddComponent<DraggableAndSnappableUI>();
    int clicks = 0;
    item->onClick += [&] { ++clicks; };
    Step();
    // The position is that of the item's centre measured from its parent's centre: 10 + 30 - 150 =
    // -110 across and 10 + 30 - 100 = -60 up.
    const auto centre = [&] { return item->GetTransform().LocalPosition().XY(); };
    EXPECT_EQ(centre(), Vector2(-110, -60));

    Drag({90, 90}, {90, 20});
    EXPECT_LT(centre().y, -110) << "let go half below its parent, and sliding back";
    // Sixty frames are enough for the slide to finish, so the position is read at rest.
    Step(60);
    EXPECT_FLOAT_EQ(centre().y, -70) << "its lower edge on its parent's";
    EXPECT_EQ(clicks, 0);

    // The item now has its centre at (90, 80) on the screen. It is gripped 10 to the left of that
    // and moves by the finger's 40, from -110 to -70, without jumping to centre itself on the
    // finger.
    Drag({80, 80}, {120, 80}, 4);
    Step(60);
    EXPECT_EQ(centre(), Vector2(-70, -70)) << "let go inside, so it stays";
    // The earlier drags also pressed and released on the item but gave no click; this tap does not
    // move, so it is the one counted.
    Inject::Tap({120, 80});
    Step(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AClickOnALinkOpensItsAddress) {
    const auto text = Add<UI::Text>({0, 0, 400, 100});
    text->SetLinks(true);
    text->SetText("Read the <link=\"https://tidewake.test/notice\">notice</link> today");
    text->Owner().AddComponent<TextLinkClickHelper>();
    Step();
    // The height of the middle of the text's only line, measured down from the top of the 100 high
    // box.
    const float top = 100 - text->PreferredHeight() / 2;
    // The width is taken from the visible words without the tag, so the tap falls inside "notice",
    // just after its first two letters.
    Inject::Tap({text->WidthOf("Read the no"), top});
    Step(3);
    EXPECT_TRUE(m_log.Contains("OpenUrl https://tidewake.test/notice"));
    // The address from the first tap would otherwise still be found by the check below.
    m_log.Clear();
    Inject::Tap({text->WidthOf("Re"), top});
    Step(3);
    EXPECT_FALSE(m_log.Contains("OpenUrl")) << "not away from the link";
}

TEST_F(ControlsTest, EveryReturnReceiverPressesItsButton) {
    int presses = 0;
    for (int i = 0; i < 2; ++i) {
        const auto button = Add<UI::Image>({0, 0, 50, 50})->Owner().AddComponent<UI::Button>();
        button->onClick += [&] { ++presses; };
        button->Owner().AddComponent<ReturnButtonReceiver>();
    }
    Step();
    // The event is delivered within the call, so the presses can be counted without another frame.
    // Two receivers are present, and the first to answer must not keep the event from the second.
    GameEventManager::Instance()->SendEventImmediately(ReturnButtonReceiver::kReturnEvent);
    EXPECT_EQ(presses, 2);
}

} // namespace
} // namespace Game
