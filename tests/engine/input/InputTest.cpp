/*
 * Injects raw input and steps frames to check which touches, keys and sensor values a game sees in
 * each one. Injected events wait for the next step, and a touch's events are spread over several
 * frames so that no phase gets lost. The tests therefore inject a whole gesture at once and then
 * play it out frame by frame.
 */
#include "engine/input/Input.h"

#include "engine/input/Inject.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

class InputTest : public Testing::EngineTest {
protected:
    /// The first touch's phase in each frame until there is no touch.
    std::vector<TouchPhase> PlayOut() {
        std::vector<TouchPhase> phases;
        // Steps before the first look, as injected events are not visible until then. The cap of
        // 20 ends the loop if a touch is never lifted.
        for (Step(); !Input::Touches().empty() && phases.size() < 20; Step())
            phases.push_back(Input::Touches().front().phase);
        return phases;
    }
};

TEST_F(InputTest, ClicksShorterThanAFrameShowEveryPhase) {
    Inject::MouseMove({5, 6});
    // Both clicks arrive before a single frame has run, yet each must show its three phases, one
    // after the other.
    for (int click = 0; click < 2; ++click) {
        Inject::KeyDown(Key::MouseLeft);
        Inject::KeyUp(Key::MouseLeft);
    }
    EXPECT_THAT(PlayOut(), ElementsAre(Began, Stationary, Ended, Began, Stationary, Ended));
}

TEST_F(InputTest, AFlickKeepsItsStartAndItsMovement) {
    Inject::TouchDown(3, {10, 10});
    Inject::TouchMove(3, {20, 10});
    Inject::TouchUp(3, {40, 15});
    Step();
    // The first frame shows the place where the finger came down, although both moves are already
    // waiting.
    EXPECT_EQ(Input::Touches()[0].position, Vector2(10, 10));
    Step();
    EXPECT_EQ(Input::Touches()[0].phase, Moved);
    // The waiting moves are merged into one frame: from (10, 10) to (40, 15) is (30, 5).
    EXPECT_EQ(Input::Touches()[0].delta, Vector2(30, 5));
    EXPECT_THAT(PlayOut(), ElementsAre(Ended));
}

TEST_F(InputTest, AWaitingTapDoesNotOvertakeAFingerThatIsDown) {
    Inject::Tap({}, 0);
    Inject::Tap({}, 0);
    // Finger 1 comes after two queued taps and is never lifted, so it must stay at the front of
    // the list in both frames checked.
    Inject::TouchDown(1, {});
    Step(4);
    for (int frame = 0; frame < 2; ++frame, Step())
        EXPECT_EQ(Input::Touches()[0].fingerId, 1);
}

TEST_F(InputTest, ReleaseAllCancelsTouchesAndLiftsKeys) {
    Inject::TouchDown(0, {});
    Inject::KeyDown(Key::Left);
    Step(2);
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    Inject::ReleaseAll();
    // The touch ends as cancelled, not as ended, so that a game can tell it from a real lift.
    // Playing it out also steps the frames in which the key is released.
    EXPECT_THAT(PlayOut(), ElementsAre(Cancelled));
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
}

TEST_F(InputTest, ARepeatIsAKeystrokeButNoNewPress) {
    Inject::KeyDown(Key::Return);
    Step();
    EXPECT_TRUE(Input::ButtonWentDown("Submit"));
    // A second key-down without a key-up is a repeat: it counts as a keystroke in its frame, but
    // the button does not go down again.
    Inject::KeyDown(Key::Return);
    Step();
    EXPECT_FALSE(Input::ButtonWentDown("Submit"));
    EXPECT_TRUE(Input::IsButtonHeld("Submit"));
    EXPECT_EQ(Input::Keystrokes().size(), 1u);
    EXPECT_THROW(Input::Axis("Sideways"), ArgumentError);
}

TEST_F(InputTest, MotionSensorsReadWhatWasReportedAndTheGyroscopeOnlyWhileEnabled) {
    EXPECT_FALSE(Input::IsAccelerometerPresent() || Input::IsGyroscopePresent());
    Inject::Acceleration({0.25f, -1, 0});
    Inject::RotationRate({3, 0, -1});
    EXPECT_EQ(Input::Acceleration(), Vector3()) << "not before the next frame";
    Step();
    EXPECT_TRUE(Input::IsAccelerometerPresent() && Input::IsGyroscopePresent());
    EXPECT_EQ(Input::Acceleration(), Vector3(0.25f, -1, 0));
    EXPECT_EQ(Input::GyroRotationRateUnbiased(), Vector3());
    // Enabling works without another step, as the rate reported earlier was kept and merely
    // hidden.
    Input::SetGyroEnabled(true);
    EXPECT_EQ(Input::GyroRotationRateUnbiased(), Vector3(3, 0, -1));

    // The flags stand for the accelerometer and the gyroscope. The lost sensor reads zero again,
    // and the other stays present.
    Inject::SensorsLost(true, false);
    Step();
    EXPECT_FALSE(Input::IsAccelerometerPresent());
    EXPECT_EQ(Input::Acceleration(), Vector3());
    EXPECT_TRUE(Input::IsGyroscopePresent());
}

} // namespace
} // namespace Engine
