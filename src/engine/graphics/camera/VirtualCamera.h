#pragma once

#include "engine/graphics/components/Camera.h"

namespace Engine {

class CameraNoise;
class CameraAim;

/// What a virtual camera's lens shows: degrees of vertical field of view, and of roll about the view.
struct LensSettings {
    static void Describe(TypeBuilder<LensSettings>& type);

    float fieldOfView = 60;
    float dutch = 0;
};

/// Drives `camera` from its own object in the late step, after the scripts and the animation have moved it:
/// the camera takes the object's position and rotation, or aims at its aim stage's target, then rolls by the
/// lens's dutch, shakes by its noise stage and takes the lens's field of view. The stages are components on
/// the same object.
class VirtualCamera final : public Behaviour {
public:
    static void Describe(TypeBuilder<VirtualCamera>& type);

    /// Empty without that stage.
    Handle<CameraNoise> Noise() const;
    Handle<CameraAim> Aim() const;

    /// Drives the camera now.
    void Apply();

    Handle<Camera> camera;
    LensSettings lens;

private:
    void OnLateUpdate() override { Apply(); }
};

/// A shake of a virtual camera's aim, over a smooth noise: degrees about its x, y and z at a gain of 1.
class CameraNoise final : public Behaviour {
public:
    static void Describe(TypeBuilder<CameraNoise>& type);

    /// The turn that it adds now, from the time in seconds.
    Quaternion Shake(double seconds) const;

    Vector3 pivotAmplitude{1, 1, 0.5f};
    /// Shakes per second at a gain of 1.
    float frequency = 1;
    float amplitudeGain = 1;
    float frequencyGain = 1;
    std::uint32_t seed = 1;
};

/// Where a virtual camera looks: at its target, moved by an offset in the target's space.
class CameraAim final : public Behaviour {
public:
    static void Describe(TypeBuilder<CameraAim>& type);

    Handle<Transform> lookAt;
    Vector3 trackedObjectOffset;
};

} // namespace Engine
