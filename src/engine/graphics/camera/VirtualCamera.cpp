/*
 * Poses a real camera from the object that carries a VirtualCamera. Each late update, Apply looks
 * up the aim and noise stages afresh and composes one rotation in a fixed order: pose or aim, then
 * roll, then shake. Only at the end does it write position, rotation and field of view to the
 * driven camera. The stages do nothing by themselves; they hold settings that Apply reads, and a
 * disabled stage is skipped.
 */
#include "engine/graphics/camera/VirtualCamera.h"

#include "engine/particles/Noise.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

const RegisterType<VirtualCamera, Behaviour> registered("VirtualCamera");
const RegisterType<CameraNoise, Behaviour> registeredNoise("CameraNoise");
const RegisterType<CameraAim, Behaviour> registeredAim("CameraAim");

} // namespace

void LensSettings::Describe(TypeBuilder<LensSettings>& type) {
    type.Field<&LensSettings::fieldOfView>("fieldOfView").Field<&LensSettings::dutch>("dutch");
}

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    type.Field<&VirtualCamera::camera>("camera").Field<&VirtualCamera::lens>("lens");
}

void CameraNoise::Describe(TypeBuilder<CameraNoise>& type) {
    type.Field<&CameraNoise::pivotAmplitude>("pivotAmplitude")
        .Field<&CameraNoise::frequency>("frequency")
        .Field<&CameraNoise::amplitudeGain>("amplitudeGain")
        .Field<&CameraNoise::frequencyGain>("frequencyGain");
}

void CameraAim::Describe(TypeBuilder<CameraAim>& type) {
    type.Field<&CameraAim::lookAt>("lookAt").Field<&CameraAim::trackedObjectOffset>("trackedObjectOffset");
}

Handle<CameraNoise> VirtualCamera::Noise() const {
    return Owner().GetComponent<CameraNoise>();
}

Handle<CameraAim> VirtualCamera::Aim() const {
    return Owner().GetComponent<CameraAim>();
}

void VirtualCamera::Apply() {
    if (!camera)
        return;
    const Transform& own = GetTransform();
    Quaternion rotation = own.Rotation();
    const Handle<CameraAim> aim = Aim();
    if (aim && aim->IsActiveAndEnabled() && aim->lookAt) {
        const Vector3 target = aim->lookAt->TransformPoint(aim->trackedObjectOffset);
        // A target within about 0.00001 units gives no usable direction, so the object's own
        // rotation stands.
        if ((target - own.Position()).SqrMagnitude() > 1e-10f)
            rotation = Quaternion::LookRotation(target - own.Position());
    }
    // Multiplying on the right turns about the camera's own forward axis. On the left it would
    // roll about the world's z.
    rotation = rotation * Quaternion::AngleAxis(lens.dutch, Vector3::Forward());
    const Handle<CameraNoise> noise = Noise();
    if (noise && noise->IsActiveAndEnabled())
        rotation = rotation * noise->Shake(Time::Now());
    Transform& driven = camera->GetTransform();
    driven.SetPosition(own.Position());
    driven.SetRotation(rotation);
    camera->fieldOfView = lens.fieldOfView;
}

Quaternion CameraNoise::Shake(double seconds) const {
    // The remainder is taken in double before narrowing, so a long running time doesn't cost the
    // float its fractions. At a frequency and gain of 1, 4097.5 seconds gives a phase of 1.5.
    const float phase = static_cast<float>(std::fmod(seconds * frequency * frequencyGain, 4096.0));
    // The three samples share phase and seed but lie on different lines through the noise, so the
    // axes don't move in step.
    const Vector3 wobble(ValueNoise({phase, 0, 0}, seed), ValueNoise({phase, 17, 0}, seed),
                         ValueNoise({phase, 0, 31}, seed));
    return Quaternion::Euler(Vector3::Scale(wobble, pivotAmplitude) * amplitudeGain);
}

} // namespace Engine
