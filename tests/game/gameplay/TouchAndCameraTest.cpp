/*
 * Feeds injected touches, mouse moves and sensor readings to the touch and camera components and
 * checks what they turn them into: rotations, joystick axes, events, screen positions and fields
 * of view. Input is injected first and takes effect when the engine is stepped, so the cases
 * alternate between the two. Some joystick cases skip the input system and call the pointer
 * handlers directly. The fixture provides the canvas, the event system, the touch source and the
 * tagged main camera. As the joystick axes, the sensor switch and the event registrations are
 * shared state, the cases end their presses and the fixture's destructor undoes the rest.
 */
#include "engine/canvas/events/EventSystem.h"
#include "engine/input/Inject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "game/app/CGame.h"
#include "game/core/events/GameEventManager.h"
#include "game/core/touch/ScreenToucher.h"
#include "game/gameplay/camera/CameraGyroCtrl.h"
#include "game/gameplay/camera/CameraLensCtrl.h"
#include "game/gameplay/camera/HUDLocator.h"
#include "game/gameplay/camera/SensorManager.h"
#include "game/gameplay/touch/Joystick.h"
#include "game/gameplay/touch/TouchClick.h"
#include "game/gameplay/touch/TouchRotate.h"
#include "game/ui/input/StandaloneInputModuleWithMultitouchSwitch.h"
#include "support/engine/CanvasTest.h"

using namespace Game;
using testing::ElementsAre;

namespace {

constexpr Vector2 kMiddle{200, 150};

/// A screen of 400 by 300 whose touches become notifications, seen by a main camera at the origin that looks
/// along +z with a field of view of 60 degrees.
class Handling : public Testing::CanvasTest {
protected:
    Handling() {
        m_stage->AddComponent<UI::EventSystem>();
        m_stage->AddComponent<ScreenToucher>();
        // Components that look for the main camera find it by this tag.
        m_camera->Owner().SetTag("MainCamera");
    }

    // These registrations and switches live outside the fixture and would carry over into the next
    // test.
    ~Handling() override {
        for (const char* event : {"FISH_TAPPED", SensorManager::kShakeEvent})
            GameEventManager::Instance()->RemoveEventAll(event);
        SensorManager::EnableSensor = false;
        HUDLocator::CullingCamera = nullptr;
    }

    void Record(const char* event) {
        // The handler holds a pointer to this fixture, so an event recorded here has to be in the
        // destructor's list, or it could be raised after the fixture is gone.
        GameEventManager::Instance()->RegisterEvent(
            event, [this, event](const Value::List&) { m_heard.push_back(event); });
    }

    /// Ten pixels to the right, from the middle, by a finger or by the mouse.
    void Drag(int finger) {
        const Vector2 to = kMiddle + Vector2(10, 0);
        if (finger == Input::kMouseFinger) {
            Inject::MouseMove(kMiddle);
            Inject::KeyDown(Key::MouseLeft);
            // The press gets frames of its own before the move, so that the move counts as a drag
            // and not as the place of the press.
            Step(2);
            Inject::MouseMove(to);
            Step();
            Inject::KeyUp(Key::MouseLeft);
        } else {
            Inject::TouchDown(finger, kMiddle);
            Step(2);
            Inject::TouchMove(finger, to);
            Step();
            Inject::TouchUp(finger, to);
        }
        // Lets the release go through, so that the next drag starts afresh.
        Step(2);
    }

    Handle<SceneObject> m_stage = SceneObject::Create("Stage");
    Handle<Camera> m_camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    std::vector<std::string> m_heard;
};

// Ten pixels to the right turn the object by -8 degrees, 0.8 a pixel. The turn is multiplied on
// the right of the tilted rotation, which makes it a turn about the object's own up axis and not
// the world's.
TEST_F(Handling, ADragOfTheFirstFingerOrTheMouseTurnsTheObjectAboutItsOwnUpAxis) {
    Transform& turntable = SceneObject::Create("Turntable")->GetTransform();
    const Quaternion tilted = Quaternion::Euler({20, 30, 0});
    turntable.SetRotation(tilted);
    turntable.Owner().AddComponent<TouchRotate>();

    Drag(0);
    const Quaternion once = tilted * Quaternion::AngleAxis(-8, Vector3::Up());
    EXPECT_LT(Quaternion::Angle(turntable.Rotation(), once), 1e-3f);
    Drag(Input::kMouseFinger);
    const Quaternion twice = once * Quaternion::AngleAxis(-8, Vector3::Up());
    EXPECT_LT(Quaternion::Angle(turntable.Rotation(), twice), 1e-3f);
    // A drag by the second finger alone must leave the rotation as it was.
    Drag(1);
    EXPECT_LT(Quaternion::Angle(turntable.Rotation(), twice), 1e-3f) << "the second finger";
}

TEST_F(Handling, IdleItTurnsByItselfAndWithTurningOffItReturnsToRest) {
    const auto rotate = SceneObject::Create("Turntable")->AddComponent<TouchRotate>();
    rotate->EnableAutoRotate = true;
    // Ten frames of 0.19 s stop just short of the idle time. The next frame reaches 2.09 s and
    // turns the object, as do the two after it, by 0.8 degrees apiece.
    Step(10, 0.19);
    EXPECT_EQ(rotate->GetTransform().Rotation(), Quaternion()) << "1.9 s idle";
    Step(3, 0.19);
    EXPECT_NEAR(Quaternion::Angle(rotate->GetTransform().Rotation(), Quaternion()), 3 * 0.8f, 1e-3f);

    int resets = 0;
    rotate->onRotateReset = [&](Handle<TouchRotate>) { ++resets; };
    rotate->EnableRotate = false;
    // Half a second at the default speed is not enough to arrive, so no reset is reported yet.
    Step(10, 0.05);
    EXPECT_EQ(resets, 0) << "still on its way back";
    rotate->ResetSpeed = 10;
    Step(10, 0.1);
    // At a speed of 10 a frame of 0.1 s covers the whole way, so the first frame already reports
    // the reset. The callback then repeats in every frame at rest, which makes ten calls.
    EXPECT_EQ(resets, 10);
}

TEST_F(Handling, ATapOnTheColliderReachesItsTouchClickAndThenTheEvent) {
    const Handle<SceneObject> buoy = SceneObject::Create("Buoy");
    buoy->GetTransform().SetPosition({0, 0, 5});
    const auto click = buoy->AddComponent<TouchClick>();
    click->collider = buoy->AddComponent<BoxCollider>();
    click->ClickMessage = "FISH_TAPPED";
    click->onClick = [&](Handle<TouchClick> clicked) {
        EXPECT_EQ(clicked, click);
        m_heard.push_back("click");
    };
    Record("FISH_TAPPED");

    // The second tap is near a corner, away from the buoy, and must add neither entry.
    for (const Vector2 at : {kMiddle, Vector2(20, 280)}) {
        Inject::Tap(at);
        Step(3);
    }
    EXPECT_THAT(m_heard, ElementsAre("click", "FISH_TAPPED"));
    // The buoy's centre is 5 away from the camera, so a cast of 4 ends before it.
    click->CastMaxDist = 4;
    Inject::Tap(kMiddle);
    Step(3);
    EXPECT_EQ(m_heard.size(), 2u) << "out of reach";
}

/// A joystick over the whole canvas, which takes presses anywhere on it, with a base of 50 and a knob of 20
/// anchored at the middle of what holds them.
Handle<Joystick> AddJoystick(Transform& canvas) {
    const Handle<SceneObject> area = SceneObject::Create("Stick", canvas);
    UI::RectTransform& whole = UI::RectTransform::Of(*area);
    // Anchors at opposite corners and no extra size stretch the area over the whole canvas.
    whole.SetAnchorMin({});
    whole.SetAnchorMax({1, 1});
    whole.SetSizeDelta({});
    area->AddComponent<UI::Image>();
    // Inactive while it is put together, so that the joystick first wakes with its base, knob and
    // ranges in place.
    area->SetActive(false);
    const auto stick = area->AddComponent<Joystick>();
    const auto image = [](const std::string& name, Transform& parent, float size) {
        const Handle<SceneObject> object = SceneObject::Create(name, parent);
        UI::RectTransform::Of(*object).SetSizeDelta({size, size});
        return object->AddComponent<UI::Image>();
    };
    stick->jsContainer = image("Base", whole, 50);
    stick->joystick = image("Knob", stick->jsContainer->GetTransform(), 20);
    stick->RectH = 30;
    stick->RectV = 20;
    // Measured from the canvas's middle at (200, 150), which puts the base at (300, 100) on the
    // screen.
    stick->FixedContainerPos = {100, -50};
    area->SetActive(true);
    return stick;
}

TEST_F(Handling, TheJoystickKeepsItsAxesWithinOneAndItsDirectionWithinTheBase) {
    const auto stick = AddJoystick(m_canvas->GetTransform());
    Step();

    // The press at (310, 105) is (10, 5) off the base's middle. The axes divide that by the ranges
    // 30 and 20, while the direction divides it by the base's size of 50, giving (0.2, 0.1). The
    // far presses show that an axis stops at 1 and the direction at length 1, even in a corner
    // where both axes are full.
    const struct {
        Vector2 at;
        Vector2 axes;
        float length;
    } cases[] = {{{310, 105}, {10 / 30.0f, 5 / 20.0f}, std::hypot(0.2f, 0.1f)},
                 {{900, 100}, {1, 0}, 1},
                 {{-500, -500}, {-1, -1}, 1}};
    for (const auto& [at, axes, length] : cases) {
        UI::PointerEvent press;
        press.position = at;
        stick->OnPointerDown(press);
        EXPECT_NEAR(Joystick::HorizontalValue, axes.x, 1e-5f) << at.x;
        EXPECT_NEAR(Joystick::VerticalValue, axes.y, 1e-5f) << at.x;
        EXPECT_NEAR(stick->InputDirection.Magnitude(), length, 1e-5f) << at.x;
    }
    UI::PointerEvent lift;
    stick->OnPointerUp(lift);
    EXPECT_EQ(Vector2(Joystick::HorizontalValue, Joystick::VerticalValue), Vector2());

    stick->SetJoystickType(e_JoystickType::Floating);
    // A floating base stays hidden until a press says where it belongs.
    EXPECT_FALSE(stick->jsContainer->IsEnabled());
    UI::PointerEvent press;
    press.position = {300, 200};
    stick->OnPointerDown(press);
    EXPECT_TRUE(stick->jsContainer->IsEnabled());
    // The press at (300, 200) is (100, 50) from the middle, and the base moves there. The finger
    // is then on the base's very middle, so both axes are 0.
    EXPECT_EQ(UI::RectTransform::Of(stick->jsContainer->Owner()).AnchoredPosition(), Vector2(100, 50));
    EXPECT_EQ(Vector2(Joystick::HorizontalValue, Joystick::VerticalValue), Vector2());
}

TEST_F(Handling, TheJoystickIgnoresATouchThatIsNotFiniteAndAnAxisWithoutTravel) {
    m_stage->AddComponent<StandaloneInputModuleWithMultitouchSwitch>();
    const auto stick = AddJoystick(m_canvas->GetTransform());
    Step();
    // Half way along each axis from the fixed base's middle, at (300, 100).
    Inject::TouchDown(0, {315, 110});
    Step();
    ASSERT_EQ(Vector2(Joystick::HorizontalValue, Joystick::VerticalValue), Vector2(0.5f, 0.5f));
    const float inf = std::numeric_limits<float>::infinity();
    // One bad coordinate discards the whole touch. In the last case x is a valid 150, which would
    // pull the horizontal axis to -1 if it were used by itself.
    for (const Vector2 at : {Vector2(NAN, 150), Vector2(inf, -inf), Vector2(150, NAN)}) {
        Inject::TouchMove(0, at);
        Step();
        EXPECT_EQ(Vector2(Joystick::HorizontalValue, Joystick::VerticalValue), Vector2(0.5f, 0.5f)) << at.x;
        EXPECT_EQ(UI::RectTransform::Of(stick->joystick->Owner()).AnchoredPosition(), Vector2(15, 10));
    }
    Inject::TouchUp(0, {315, 110});
    Step();

    // With no travel on an axis the division would be by zero, so that axis reads 0 while the
    // other still works.
    stick->RectV = 0;
    UI::PointerEvent press;
    press.position = {315, 110};
    stick->OnPointerDown(press);
    EXPECT_EQ(Vector2(Joystick::HorizontalValue, Joystick::VerticalValue), Vector2(0.5f, 0));
}

// The finger that begins the drag owns the stick until it lifts or the stick is disabled. A second
// finger would otherwise move the floating base, change the axes or end the drag.
TEST_F(Handling, WithMultitouchTheJoystickFollowsTheFingerThatBeganItsDragAlone) {
    m_stage->AddComponent<StandaloneInputModuleWithMultitouchSwitch>()->m_EnableMultitouch = true;
    const auto stick = AddJoystick(m_canvas->GetTransform());
    Step();
    stick->SetJoystickType(e_JoystickType::Floating);
    const auto base = [&] { return UI::RectTransform::Of(stick->jsContainer->Owner()).AnchoredPosition(); };
    const auto touch = [&](void (*inject)(int, Vector2), int finger, Vector2 at) {
        inject(finger, at);
        Step();
    };
    // Having no captures, the lambda converts to the plain function pointer that touch expects.
    const auto press = [](int finger, Vector2 at) { Inject::TouchDown(finger, at); };

    // The first finger lands left of the middle, which places the base, and drags further left.
    touch(press, 0, {100, 150});
    touch(Inject::TouchMove, 0, {0, 150});
    // The finger is 100 left of the base, far beyond the range of 30, so the axis rests at its
    // end.
    ASSERT_EQ(Joystick::HorizontalValue, -1);
    ASSERT_EQ(base(), Vector2(-100, 0));

    // A second finger presses, drags and lifts on the stick meanwhile.
    touch(press, 1, {300, 100});
    touch(Inject::TouchMove, 1, {340, 120});
    touch(Inject::TouchUp, 1, {340, 120});
    EXPECT_EQ(Joystick::HorizontalValue, -1);
    EXPECT_TRUE(stick->isDrag);
    EXPECT_EQ(base(), Vector2(-100, 0));

    // The base is still at x = 100 on the screen, so 200 is to its right and the axis swings to
    // the other end.
    touch(Inject::TouchMove, 0, {200, 150});
    EXPECT_EQ(Joystick::HorizontalValue, 1) << "the first finger still steers";
    touch(Inject::TouchUp, 0, {200, 150});
    EXPECT_FALSE(stick->isDrag);
    EXPECT_EQ(Joystick::HorizontalValue, 0);

    // Hidden mid-drag, the stick lets go, and the finger that held it steers it no more.
    touch(press, 0, {100, 150});
    ASSERT_TRUE(stick->isDrag);
    stick->SetEnabled(false);
    EXPECT_FALSE(stick->isDrag);
    stick->SetEnabled(true);
    // The finger is still down, but the stick dropped it when it was disabled; it takes a new
    // press to steer again.
    touch(Inject::TouchMove, 0, {0, 150});
    EXPECT_EQ(Joystick::HorizontalValue, 0);
    EXPECT_FALSE(stick->isDrag);
    touch(Inject::TouchUp, 0, {0, 150});
}

TEST_F(Handling, SensorsTiltTheAxisAndAShakeRaisesOneEventInItsCoolDown) {
    SensorManager::CreateInstance();
    EXPECT_EQ(SensorManager::CreateInstance(), SensorManager::_instance);
    SensorManager::EnableSensor = true;
    Record(SensorManager::kShakeEvent);
    // The tilt is multiplied by 1.5 and held within one: 0.8 would make 1.2 and gives 1, while
    // -0.5 gives -0.75.
    for (const auto& [tilt, axis] : {std::pair(0.8f, 1.0f), {-0.5f, -0.75f}}) {
        Inject::Acceleration({tilt, -1, 0});
        Inject::RotationRate({});
        Step(2);
        EXPECT_FLOAT_EQ(SensorManager::accelerationInputX, axis);
    }
    SensorManager::SetHardWareEnable(true);
    for (int frame = 0; frame < 30; ++frame) {
        // Spikes at 0.6 s, 0.9 s and 1.5 s.
        Inject::RotationRate({frame == 5 || frame == 8 || frame == 14 ? 3.0f : 0, 0, 0});
        Step(1, 0.1);
        GameEventManager::Instance()->Tick();
    }
    // The spike at 0.9 s comes 0.3 s after the first and falls into the cool-down, and the one at
    // 1.5 s is past it, so three spikes make two events.
    EXPECT_THAT(m_heard, ElementsAre(SensorManager::kShakeEvent, SensorManager::kShakeEvent));
}

TEST_F(Handling, TheLocatorPutsItsElementWhereTheCameraSeesThePoint) {
    CGame::CreateInstance();
    CGame::Instance()->resolutionScale = 0.5f;
    const auto locator = Add<HUDLocator>({0, 0, 10, 10});
    locator->isSyncPos = true;
    locator->worldPos = {1, 0.5f, 5};
    Step();
    // Half the height and width of the view at a distance of 5, about 2.887 and 3.849. The point
    // (1, 0.5) then lands at (252, 176) on the screen, and the resolution scale of 0.5 halves that
    // to (126, 88).
    const float height = 5 * std::tan(Math::kPi / 6), width = height * 4 / 3;
    const Vector2 expected = Vector2((1 + 1 / width) * 200, (1 + 0.5f / height) * 150) * 0.5f;
    EXPECT_LT(Vector2::Distance(locator->RectTrans->AnchoredPosition(), expected), 1e-3f);

    // Beyond a margin of a fifth of the view the element stays where it was.
    for (const auto& [across, placed] : {std::pair(1.15f, true), {1.25f, false}}) {
        locator->worldPos = {(across * 2 - 1) * width, 0, 5};
        Step();
        const float x = locator->RectTrans->AnchoredPosition().x;
        EXPECT_EQ(std::abs(x - across * 400 * 0.5f) < 1e-2f, placed) << across;
    }

    // Behind the camera the projection would mirror the point into the view.
    const Vector2 before = locator->RectTrans->AnchoredPosition();
    locator->worldPos = {1, 0.5f, -5};
    Step();
    EXPECT_EQ(locator->RectTrans->AnchoredPosition(), before);
    // Starts with ones, so that the zeros afterwards show that a failed call resets its output.
    Vector3 screen{1, 1, 1};
    EXPECT_FALSE(HUDLocator::WorldPosToScreenPos(locator->worldPos, screen));
    EXPECT_EQ(screen, Vector3());
    // The game instance carries the changed resolution scale, so it is disposed of before other
    // tests run.
    CGame::Instance()->Dispose();
}

// The gap from 60 to the near field of 40 shrinks by a twelfth in a frame of 1 / 60 s: 60 becomes
// 58.33, then 56.81. The camera has to show the rig's value in the same frame, without lagging one
// behind.
TEST_F(Handling, TheLensClosesATwelfthOfItsGapEachSixtiethAndTheCameraFollows) {
    const auto rig = SceneObject::Create("Rig")->AddComponent<VirtualCamera>();
    rig->camera = m_camera;
    const auto lens = rig->Owner().AddComponent<CameraLensCtrl>();
    lens->vCamera = rig;
    lens->SetFov2Near();
    float expected = 60;
    for (int frame = 0; frame < 5; ++frame) {
        Step(1, 1.0 / 60);
        expected -= (expected - 40) / 12;
        EXPECT_NEAR(rig->lens.fieldOfView, expected, 1e-4f) << frame;
        EXPECT_EQ(m_camera->fieldOfView, rig->lens.fieldOfView);
    }
    // A reset jumps back at once, with no step in between.
    lens->ResetDefault();
    EXPECT_EQ(rig->lens.fieldOfView, 60);
}

TEST_F(Handling, TheGyroscopeTiltsTheCameraByItsRateAndItSpringsBack) {
    const auto gyro = m_camera->Owner().AddComponent<CameraGyroCtrl>();
    Inject::RotationRate({0.5f, 0.2f, 9});
    Step();
    EXPECT_EQ(m_camera->GetTransform().LocalRotation(), Quaternion()) << "the gyroscope is off";
    CameraGyroCtrl::SetGyroEnable(true);
    Step();
    // The rates count as degrees for the frame, whatever its length.
    const Quaternion tilted = Quaternion::Euler({0.5f, 0.2f, 0});
    // The pull back to rest takes 0.1 * (1 + 0.159) = 0.116 of the tilt in the same frame, so a
    // larger rate also springs back harder.
    const Quaternion expected = Quaternion::Slerp(tilted, Quaternion(), 0.1f * (1 + 0.5f / Math::kPi));
    EXPECT_LT(Quaternion::Angle(m_camera->GetTransform().LocalRotation(), expected), 1e-3f);
    EXPECT_FLOAT_EQ(gyro->factor, 0.5f / Math::kPi);
    // Disabling the component puts the camera back to rest at once.
    gyro->SetEnabled(false);
    EXPECT_EQ(m_camera->GetTransform().LocalRotation(), Quaternion());
}

TEST_F(Handling, TheWheelAndAPinchZoomTheLensBetweenItsNearAndFarFields) {
    const auto rig = SceneObject::Create("Rig")->AddComponent<VirtualCamera>();
    const auto lens = rig->Owner().AddComponent<CameraLensCtrl>();
    lens->vCamera = rig;
    const auto rotate = SceneObject::Create("Turntable")->AddComponent<TouchRotate>();
    rotate->EnableZoom = rotate->LensCtrlLerp = true;
    rotate->LensCtrl = lens;
    rotate->_targetZoomFactor = 0.5f;

    Inject::MouseScroll({0, -2});
    Step();
    // Two notches back add 0.2 to the factor, which spans the fields from 40 to 60, so 0.7 makes
    // 54. Twenty more would give 2.7, and the factor stops at 1.
    EXPECT_FLOAT_EQ(rotate->_targetZoomFactor, 0.7f);
    EXPECT_FLOAT_EQ(lens->targetFov, 40 + 20 * 0.7f);
    Inject::MouseScroll({0, -20});
    Step();
    EXPECT_EQ(rotate->_targetZoomFactor, 1) << "the far end";

    Inject::TouchDown(0, {100, 100});
    Inject::TouchDown(1, {200, 100});
    // This frame sees both fingers for the first time and sets the distance of 100 from which the
    // pinch is measured.
    Step();
    Inject::TouchMove(1, {205, 100});
    Step();
    // The distance grows from 100 to 105, and the 5 pixels take 0.5 off the factor of 1, so
    // spreading the fingers narrows the field.
    EXPECT_NEAR(rotate->_targetZoomFactor, 0.5f, 1e-5f) << "spread by 5 px";
}

} // namespace
