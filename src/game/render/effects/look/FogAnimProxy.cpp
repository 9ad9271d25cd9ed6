/*
 * Both the late update and disabling go through SetFog, which writes color, start and end together
 * into the current render settings. The animated fields themselves are left alone on disabling.
 */
#include "game/render/effects/look/FogAnimProxy.h"

#include "engine/graphics/components/RenderSettings.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<FogAnimProxy, Behaviour> registered("FogAnimProxy");

// The settings are fetched anew on each call, so no reference to them is kept between frames. If
// several proxies are enabled, the last to write decides the fog.
void SetFog(Color color, float start, float end) {
    RenderSettings& settings = RenderSettings::Current();
    settings.fogColor = color;
    settings.fogStartDistance = start;
    settings.fogEndDistance = end;
}

} // namespace

void FogAnimProxy::Describe(TypeBuilder<FogAnimProxy>& type) {
    type.Field<&FogAnimProxy::ResetFogColor>("ResetFogColor")
        .Field<&FogAnimProxy::ResetStartDistance>("ResetStartDistance")
        .Field<&FogAnimProxy::ResetEndDistance>("ResetEndDistance")
        .Field<&FogAnimProxy::AnimFogColor>("AnimFogColor")
        .Field<&FogAnimProxy::AnimStartDistance>("AnimStartDistance")
        .Field<&FogAnimProxy::AnimEndDistance>("AnimEndDistance");
}

void FogAnimProxy::OnLateUpdate() {
    SetFog(AnimFogColor, AnimStartDistance, AnimEndDistance);
}

void FogAnimProxy::OnDisable() {
    SetFog(ResetFogColor, ResetStartDistance, ResetEndDistance);
}

} // namespace Game
