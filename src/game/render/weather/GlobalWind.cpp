/*
 * Copies the component's wind fields into global shader values at every update, without checking
 * for changes, so an edited field shows from the next update on. The property ids are built once
 * and shared by all instances. As the values are global, the instance that updates last decides
 * them, and nothing here resets them when updates stop.
 */
#include "game/render/weather/GlobalWind.h"

#include "engine/graphics/shading/Shader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<GlobalWind, Behaviour> registered("GlobalWind");

const PropertyId kDirection("GW_WindDirection"), kToggle("GW_WindToggle"), kTreeAmplitude("GW_WindAmplitude"),
    kTreeSpeed("GW_WindSpeed"), kTreeScale("GW_WindScale"), kTreeStiffness("GW_WindTreeStiffness"),
    kGrassAmplitude("GW_WindGrassAmplitude"), kGrassSpeed("GW_WindGrassSpeed"),
    kGrassScale("GW_WindGrassScale"), kGrassStiffness("GW_WindGrassStiffness");

} // namespace

void GlobalWind::Describe(TypeBuilder<GlobalWind>& type) {
    type.Field<&GlobalWind::EnableGlobalWind>("EnableGlobalWind")
        .Field<&GlobalWind::WindToggle>("WindToggle")
        .Field<&GlobalWind::WindTreeAmplitude>("WindTreeAmplitude")
        .Field<&GlobalWind::WindTreeSpeed>("WindTreeSpeed")
        .Field<&GlobalWind::WindTreeScale>("WindTreeScale")
        .Field<&GlobalWind::WindTreeStiffness>("WindTreeStiffness")
        .Field<&GlobalWind::WindGrassAmplitude>("WindGrassAmplitude")
        .Field<&GlobalWind::WindGrassSpeed>("WindGrassSpeed")
        .Field<&GlobalWind::WindGrassScale>("WindGrassScale")
        .Field<&GlobalWind::WindGrassStiffness>("WindGrassStiffness");
}

void GlobalWind::OnUpdate() {
    // Overwritten at every update, so `EnableGlobalWind` is the field to set. The other values are
    // sent even when this is 0.
    WindToggle = EnableGlobalWind ? 1.0f : 0.0f;
    ShaderGlobals& globals = Shader::Globals();
    // Only the object's rotation matters; w is 0 because this is a direction.
    globals.SetVector(kDirection, {GetTransform().Forward(), 0});
    // The first entry names std::pair and so gives the braced ones after it their type.
    for (const auto& [id, value] : {std::pair{kToggle, WindToggle},
                                    {kTreeAmplitude, WindTreeAmplitude},
                                    {kTreeSpeed, WindTreeSpeed},
                                    {kTreeScale, WindTreeScale},
                                    {kTreeStiffness, WindTreeStiffness},
                                    {kGrassAmplitude, WindGrassAmplitude},
                                    {kGrassSpeed, WindGrassSpeed},
                                    {kGrassScale, WindGrassScale},
                                    {kGrassStiffness, WindGrassStiffness}})
        globals.SetFloat(id, value);
}

} // namespace Game
