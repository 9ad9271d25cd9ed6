/*
 * Gives the type system the names of the reflection settings' fields and of the resolution
 * choices.
 */
#include "game/render/ocean/PlanarReflectionSettings.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {

// The parameter is unnamed because only its type counts: it selects this overload for the enum.
std::vector<EnumName> EnumNames(ResolutionMulltiplier) {
    using enum ResolutionMulltiplier;
    return {{"Full", Full}, {"Half", Half}, {"Third", Third}, {"Quarter", Quarter}};
}

void PlanarReflectionSettings::Describe(TypeBuilder<PlanarReflectionSettings>& type) {
    type.Field<&PlanarReflectionSettings::m_ResolutionMultiplier>("m_ResolutionMultiplier")
        .Field<&PlanarReflectionSettings::m_ClipPlaneOffset>("m_ClipPlaneOffset")
        .Field<&PlanarReflectionSettings::m_ReflectLayers>("m_ReflectLayers")
        .Field<&PlanarReflectionSettings::m_SSR>("m_SSR")
        .Field<&PlanarReflectionSettings::m_Shadows>("m_Shadows");
}

} // namespace Game
