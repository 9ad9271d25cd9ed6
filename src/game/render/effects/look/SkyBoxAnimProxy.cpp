/*
 * Pushes three animated fields into the skybox material of the current render settings on each
 * late update. The fields are described by name so that animations and scene data can reach them.
 */
#include "game/render/effects/look/SkyBoxAnimProxy.h"

#include "engine/graphics/components/RenderSettings.h"
#include "engine/graphics/shading/Material.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const PropertyId kExposure("_Exposure"), kRotation("_Rotation"), kTint("_Tint");

const RegisterType<SkyBoxAnimProxy, Behaviour> registered("SkyBoxAnimProxy");

} // namespace

void SkyBoxAnimProxy::Describe(TypeBuilder<SkyBoxAnimProxy>& type) {
    type.Field<&SkyBoxAnimProxy::AnimExposure>("AnimExposure")
        .Field<&SkyBoxAnimProxy::AnimRotation>("AnimRotation")
        .Field<&SkyBoxAnimProxy::AnimColor>("AnimColor");
}

void SkyBoxAnimProxy::OnLateUpdate() {
    // Looked up again every time, so a skybox swapped at run time is driven from the next late
    // update on.
    const Handle<Material>& sky = RenderSettings::Current().skybox;
    if (!sky)
        return;
    sky->SetFloat(kExposure, AnimExposure);
    sky->SetFloat(kRotation, AnimRotation);
    sky->SetColor(kTint, AnimColor);
}

} // namespace Game
