/*
 * Steps a scene in which a virtual camera on one object drives a real camera on another, then
 * compares the real camera's transform and lens with expected values. Aim and noise are further
 * components on the virtual camera's object, and their effect shows only after a step.
 */
#include "engine/graphics/camera/VirtualCamera.h"
#include "support/engine/EngineTest.h"

using namespace Engine;

namespace {

class Virtual : public Testing::EngineTest {
protected:
    Handle<Camera> m_camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    Handle<VirtualCamera> m_virtual = SceneObject::Create("Rig")->AddComponent<VirtualCamera>();
};

TEST_F(Virtual, DrivesItsCameraAfterTheLateUpdatesAimedRolledAndWithItsLens) {
    m_virtual->camera = m_camera;
    m_virtual->GetTransform().SetPosition({1, 2, 3});
    m_virtual->GetTransform().SetEulerAngles({0, 90, 0});
    // The first value is the field of view, the second the roll in degrees.
    m_virtual->lens = {35, 0};
    Step();
    EXPECT_EQ(m_camera->GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_LT(Quaternion::Angle(m_camera->GetTransform().Rotation(), Quaternion::Euler({0, 90, 0})), 1e-3f);
    EXPECT_EQ(m_camera->fieldOfView, 35);

    const auto aim = m_virtual->Owner().AddComponent<CameraAim>();
    Transform& fish = SceneObject::Create("Fish")->GetTransform();
    fish.SetPosition({1, 2, 10});
    aim->lookAt = &fish;
    // The fish is 7 units ahead and the offset lifts the target by 7, so the view direction is (0,
    // 7, 7), 45 degrees upwards. The aim replaces the rig's own turn of 90 degrees.
    aim->trackedObjectOffset = {0, 7, 0};
    m_virtual->lens.dutch = 30;
    Step();
    // The roll is the right-hand factor, so it turns about the camera's own view axis after the
    // aim.
    const Quaternion expected =
        Quaternion::LookRotation({0, 7, 7}) * Quaternion::AngleAxis(30, Vector3::Forward());
    EXPECT_LT(Quaternion::Angle(m_camera->GetTransform().Rotation(), expected), 1e-2f);
}

TEST_F(Virtual, ShakesWithinItsNoiseAmplitudeByTheGain) {
    m_virtual->camera = m_camera;
    const auto noise = m_virtual->Owner().AddComponent<CameraNoise>();
    noise->pivotAmplitude = {2, 3, 1};
    for (const float gain : {0.0f, 1.0f, 0.5f}) {
        noise->amplitudeGain = gain;
        float most = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Step(1, 0.05);
            most = std::max(most, Quaternion::Angle(m_camera->GetTransform().Rotation(), Quaternion()));
        }
        // The three amplitudes can add up to at most sqrt(4 + 9 + 1), about 3.74 degrees, and half
        // of that at gain 0.5. The lower bound on the next line makes sure that the noise moves at
        // all.
        EXPECT_LE(most, gain * std::sqrt(14.0f) + 1e-4f) << gain;
        EXPECT_TRUE(gain == 0 || most > gain * 0.3f) << gain << " " << most;
    }
}

} // namespace
