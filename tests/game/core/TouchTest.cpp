/*
 * Injects finger movements and checks first the notifications that the screen toucher posts, then
 * the turning of an object by drags. The fixture puts a graphic in one corner to tell touches on
 * the interface from those beside it, and collects the posted names in one string. The rotation
 * tests compare the yaw with the angle at the start.
 */
#include "engine/canvas/Graphic.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/input/Inject.h"
#include "game/core/events/FrameworkNotis.h"
#include "game/core/events/GameEventManager.h"
#include "game/core/events/NotiCenter.h"
#include "game/core/touch/GentlyRotation.h"
#include "game/core/touch/NBGGentlyRotation.h"
#include "game/core/touch/ScreenToucher.h"
#include "support/engine/CanvasTest.h"

namespace Game {
namespace {

// Lies outside the graphic, which covers 0 to 100 both ways.
constexpr Vector2 kOpenWater{200, 200};

class TouchTest : public Testing::CanvasTest {
protected:
    TouchTest() {
        Add<UI::Graphic>({0, 0, 100, 100});
        m_stage->AddComponent<UI::EventSystem>();
        m_stage->AddComponent<ScreenToucher>();
        for (const std::string name :
             {"DOWN", "DOWN_IGNORE_UI", "UP", "UP_IGNORE_UI", "CLICK", "CLICK_IGNORE_UI", "MOVE"}) {
            // Turns "DOWN_IGNORE_UI" into "DOWN*" and leaves "DOWN" as it is.
            const std::string brief = name.ends_with("_UI") ? name.substr(0, name.find('_')) + "*" : name;
            NotiCenter::AddStaticListener("SCREEN_TOUCH_" + name,
                                          [this, brief](const auto&) { m_posted += brief + " "; });
        }
    }

    /// Leaves the finger down.
    void Drag(Vector2 from, Vector2 eachFrame, int frames) {
        Inject::TouchDown(0, m_finger = from);
        Step(2);
        for (int i = 0; i < frames; ++i, Step())
            Inject::TouchMove(0, m_finger += eachFrame);
    }

    void Lift() {
        Inject::TouchUp(0, m_finger);
        Step();
    }

    float YawFrom(float initial) {
        // Takes the short way round, so going from 355 to 6 counts as 11.
        return Math::DeltaAngle(initial, m_stage->GetTransform().EulerAngles().y);
    }

    Handle<SceneObject> m_stage = SceneObject::Create("Stage");
    Vector2 m_finger;
    /// A star stands for "_IGNORE_UI".
    std::string m_posted;
};

TEST_F(TouchTest, PostsWhatTheStartAndTheEndOfATouchCallFor) {
    // DOWN needs a start off the graphic, UP an end off it, and CLICK both; the starred ones ask
    // for neither. A finger moved by {10, 10} still clicks, one moved by {15, 0} does not. In the
    // last two cases it crosses the graphic's edge, from 95 to 105 and back.
    const std::tuple<Vector2, Vector2, const char*> cases[] = {
        {kOpenWater, {}, "DOWN* DOWN UP* UP CLICK* CLICK "},
        {kOpenWater, {10, 10}, "DOWN* DOWN MOVE UP* UP CLICK* CLICK "},
        {kOpenWater, {15, 0}, "DOWN* DOWN MOVE UP* UP "},
        {{95, 50}, {10, 0}, "DOWN* MOVE UP* UP CLICK* "},
        {{105, 50}, {-10, 0}, "DOWN* DOWN MOVE UP* CLICK* "},
    };
    for (const auto& [from, by, expected] : cases) {
        Drag(from, by, 1);
        Lift();
        EXPECT_EQ(std::exchange(m_posted, ""), expected);
    }
}

TEST_F(TouchTest, ACancelledTouchGoesUpAndItsFingerStartsAfresh) {
    Drag(kOpenWater, {}, 0);
    Inject::TouchCancel(0);
    Step();
    // A cancelled touch posts neither the plain UP nor a click, even off the graphic.
    EXPECT_EQ(std::exchange(m_posted, ""), "DOWN* DOWN UP* ");

    Vector2 delta;
    NotiCenter::AddStaticListener(FrameworkNotis::SCREEN_TOUCH_MOVE, [&](const INotification& noti) {
        delta = std::get<2>(noti.Values<int, Vector2, Vector2>());
    });
    Drag({300, 250}, {3, 4}, 1);
    EXPECT_EQ(m_posted, "DOWN* DOWN MOVE ");
    // Measured within the new touch; from the cancelled one at {200, 200} it would be {103, 54}.
    EXPECT_EQ(delta, Vector2(3, 4));
}

TEST_F(TouchTest, ADragTurnsToTheHardLimitAndSpringsBackToTheSoftOne) {
    const auto rotation = m_stage->AddComponent<GentlyRotation>();
    // Stops the slow return to the initial angle, which would blur the limits measured here.
    rotation->LerpSpeed = 0;
    // From 175 and 355 the turn passes 180 and 360, where a plain comparison of angles would go
    // wrong.
    for (const float initial : {0.0f, 175.0f, 355.0f}) {
        m_stage->GetTransform().SetEulerAngles({0, initial, 0});
        rotation->SaveInitAngle();
        // Far more than is needed to reach the hard limit of 11 degrees; once lifted, the turn
        // settles at the soft limit of 10.
        Drag(kOpenWater, {-100, 0}, 20);
        EXPECT_NEAR(YawFrom(initial), 11, 0.01) << initial;
        Lift();
        Step(300);
        EXPECT_NEAR(YawFrom(initial), 10, 0.02) << initial;
    }
    rotation->LerpSpeed = 10;
    Step(100);
    EXPECT_NEAR(YawFrom(355), 0, 0.01);
}

TEST_F(TouchTest, OnlyAReleaseInMotionCoasts) {
    const auto rotation = m_stage->AddComponent<GentlyRotation>();
    rotation->LerpSpeed = 0;
    // Without the spring, whatever moves after the release is coasting.
    rotation->elasticity = 0;
    for (const int restingFrames : {0, 50}) {
        Drag(kOpenWater, {20, 0}, 3);
        Step(restingFrames);
        const float released = YawFrom(0);
        Lift();
        Step(200);
        if (restingFrames == 0)
            EXPECT_LT(YawFrom(0), released - 1);
        else
            EXPECT_NEAR(YawFrom(0), released, 0.01);
    }
}

TEST_F(TouchTest, TheGuidesDragTurnsOneWayAndReportsOnce) {
    m_stage->AddComponent<GentlyRotation>()->LerpSpeed = 0;
    SceneObject::Create("Guide")->AddComponent<NBGGentlyRotation>();
    int reports = 0;
    GameEventManager::Instance()->RegisterEvent("UI_NEWBIE_GUIDE_MAINSTAGE_SLIDE",
                                                [&](const auto&) { ++reports; });
    // The wrong way, which must neither turn the object nor count as a report.
    Drag({50, 50}, {100, 0}, 20);
    Lift();
    EXPECT_NEAR(YawFrom(0), 0, 0.01);
    Drag({50, 50}, {-100, 0}, 20);
    // Half of the 11 degrees that a drag reaches without the guide.
    EXPECT_NEAR(YawFrom(0), 5.5, 0.01);
    EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace Game
