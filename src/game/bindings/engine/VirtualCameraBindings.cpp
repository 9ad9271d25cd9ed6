/*
 * Gives scripts the virtual camera with its lens, noise and aim, in the module "CameraRig" and not
 * in "Engine".
 */
#include "engine/graphics/camera/VirtualCamera.h"
#include "game/bindings/Bindings.h"

namespace Game {
namespace {

void Bind(Module& module) {
    // Script names are set apart from the C++ ones: fieldOfView is FieldOfView to a script, and
    // lens below is m_Lens. Scripts depend on the strings, so the members can be renamed but the
    // strings cannot.
    Class<LensSettings>(module, "LensSettings")
        .Constructor()
        .Variable<&LensSettings::fieldOfView>("FieldOfView")
        .Variable<&LensSettings::dutch>("Dutch");
    Class<VirtualCamera, Behaviour>(module, "VirtualCamera")
        .Function<&VirtualCamera::Noise>("GetNoise")
        .Function<&VirtualCamera::Aim>("GetAim")
        .Variable<&VirtualCamera::camera>("camera")
        .Variable<&VirtualCamera::lens>("m_Lens");
    Class<CameraNoise, Behaviour>(module, "CameraNoise")
        .Variable<&CameraNoise::pivotAmplitude>("pivotAmplitude")
        .Variable<&CameraNoise::frequency>("frequency")
        .Variable<&CameraNoise::amplitudeGain>("m_AmplitudeGain")
        .Variable<&CameraNoise::frequencyGain>("m_FrequencyGain");
    Class<CameraAim, Behaviour>(module, "CameraAim")
        .Variable<&CameraAim::lookAt>("lookAt")
        .Variable<&CameraAim::trackedObjectOffset>("m_TrackedObjectOffset");
}

const Bindings bindings("CameraRig", Bind);

} // namespace
} // namespace Game
