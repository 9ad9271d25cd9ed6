/*
 * Publishes the ripple camera's position, size and picture as shader globals on each update, and
 * ties the ripple keyword of the water's material to the component's enabling. OnCreate first
 * settles which camera and texture the updates use.
 */
#include "game/render/screen/WaterRippleCamera.h"

#include "engine/graphics/shading/Material.h"
#include "engine/graphics/shading/Shader.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const PropertyId kPosition("_RippleCamPosition"), kSize("_RippleOrthographicCamSize"),
    kTexture("_RippleRenderTexture"), kRipple("_RIPPLE");

const RegisterType<WaterRippleCamera, Behaviour> registered("WaterRippleCamera");

} // namespace

void WaterRippleCamera::Describe(TypeBuilder<WaterRippleCamera>& type) {
    type.Field<&WaterRippleCamera::cam>("cam")
        .Field<&WaterRippleCamera::ripple>("ripple")
        .Field<&WaterRippleCamera::WaterRenderer>("WaterRenderer");
}

void WaterRippleCamera::OnCreate() {
    Instance = this;
    if (!cam)
        cam = Owner().GetComponent<Camera>();
    if (cam) {
        // Read once: a target texture given to the camera later is not picked up.
        rippleRT = cam->targetTexture;
        // The ripple map is data for the water's shader; the lens effects have no place in it.
        cam->useRendererFeatures = false;
    }
}

void WaterRippleCamera::OnEnable() {
    // The keyword is set on the shared material, so it reaches whatever else is drawn with that
    // material.
    if (WaterRenderer && WaterRenderer->SharedMaterial())
        WaterRenderer->SharedMaterial()->EnableKeyword(kRipple);
}

void WaterRippleCamera::OnUpdate() {
    // A quarter turn about the x axis points the view straight down; setting it on each update
    // overrides a rotation that came from elsewhere, such as a moving parent.
    GetTransform().SetEulerAngles({90, 0, 0});
    const Vector3 position = GetTransform().Position();
    Shader::Globals().SetVector(kPosition, {position, 0});
    // Without a camera the published size is 0.
    Shader::Globals().SetFloat(kSize, cam ? cam->orthographicSize : 0);
    Shader::Globals().SetTexture(kTexture, rippleRT);
}

void WaterRippleCamera::OnDisable() {
    if (WaterRenderer && WaterRenderer->SharedMaterial())
        WaterRenderer->SharedMaterial()->DisableKeyword(kRipple);
}

void WaterRippleCamera::OnDestroy() {
    // Leaves Instance alone if another ripple camera has taken it over since.
    if (Instance == this)
        Instance = nullptr;
}

} // namespace Game
