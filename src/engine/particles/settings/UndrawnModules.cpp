/*
 * Names the fields of three particle modules for the type system and does nothing else with their
 * values. Each description begins with `enabled`, which the structs do not declare themselves but
 * take from ParticleModule.
 */
#include "engine/particles/settings/UndrawnModules.h"

#include "engine/graphics/components/Light.h"
#include "engine/particles/settings/Codecs.h"

namespace Engine {

// The plain multiplier and its curve both start at 1, and the mask starts with all 32 bits set.
void ExternalForcesModule::Describe(TypeBuilder<ExternalForcesModule>& type) {
    type.Field<&ExternalForcesModule::enabled>("enabled")
        .Field<&ExternalForcesModule::multiplier>("multiplier")
        .Field<&ExternalForcesModule::multiplierCurve>("multiplierCurve")
        .Field<&ExternalForcesModule::influenceFilter>("influenceFilter")
        .Field<&ExternalForcesModule::influenceMask>("influenceMask");
}

// The four cases and the query mode are plain integers that start at 0, not enumerations.
void TriggerModule::Describe(TypeBuilder<TriggerModule>& type) {
    type.Field<&TriggerModule::enabled>("enabled")
        .Field<&TriggerModule::inside>("inside")
        .Field<&TriggerModule::outside>("outside")
        .Field<&TriggerModule::enter>("enter")
        .Field<&TriggerModule::exit>("exit")
        .Field<&TriggerModule::colliderQueryMode>("colliderQueryMode")
        .Field<&TriggerModule::radiusScale>("radiusScale");
}

// The module's header only declares Light, so its definition is included above for the `light`
// handle.
void LightsModule::Describe(TypeBuilder<LightsModule>& type) {
    type.Field<&LightsModule::enabled>("enabled")
        .Field<&LightsModule::ratio>("ratio")
        .Field<&LightsModule::useRandomDistribution>("useRandomDistribution")
        .Field<&LightsModule::light>("light")
        .Field<&LightsModule::useParticleColor>("useParticleColor")
        .Field<&LightsModule::sizeAffectsRange>("sizeAffectsRange")
        .Field<&LightsModule::alphaAffectsIntensity>("alphaAffectsIntensity")
        .Field<&LightsModule::range>("range")
        .Field<&LightsModule::intensity>("intensity")
        .Field<&LightsModule::maxLights>("maxLights");
}

} // namespace Engine
