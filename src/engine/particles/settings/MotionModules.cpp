/*
 * Describes the modules for added velocity, braking, inherited velocity and lifetime by emitter
 * speed to TypeBuilder, pairing each member with a name string that does not follow when the
 * member is renamed.
 */
#include "engine/particles/settings/MotionModules.h"

#include "engine/particles/settings/Codecs.h"

namespace Engine {

// Every curve but speedModifier starts at the constant 0; speedModifier starts at 1 because it is
// a factor, and 0 would cancel the movements it scales.
void VelocityOverLifetimeModule::Describe(TypeBuilder<VelocityOverLifetimeModule>& type) {
    type.Field<&VelocityOverLifetimeModule::enabled>("enabled")
        .Field<&VelocityOverLifetimeModule::x>("x")
        .Field<&VelocityOverLifetimeModule::y>("y")
        .Field<&VelocityOverLifetimeModule::z>("z")
        .Field<&VelocityOverLifetimeModule::orbitalX>("orbitalX")
        .Field<&VelocityOverLifetimeModule::orbitalY>("orbitalY")
        .Field<&VelocityOverLifetimeModule::orbitalZ>("orbitalZ")
        .Field<&VelocityOverLifetimeModule::orbitalOffsetX>("orbitalOffsetX")
        .Field<&VelocityOverLifetimeModule::orbitalOffsetY>("orbitalOffsetY")
        .Field<&VelocityOverLifetimeModule::orbitalOffsetZ>("orbitalOffsetZ")
        .Field<&VelocityOverLifetimeModule::radial>("radial")
        .Field<&VelocityOverLifetimeModule::speedModifier>("speedModifier")
        .Field<&VelocityOverLifetimeModule::space>("space");
}

// The single limit and the three limits by axis are separate members, described whatever
// separateAxes says, so toggling it overwrites neither.
void LimitVelocityOverLifetimeModule::Describe(TypeBuilder<LimitVelocityOverLifetimeModule>& type) {
    type.Field<&LimitVelocityOverLifetimeModule::enabled>("enabled")
        .Field<&LimitVelocityOverLifetimeModule::limitX>("limitX")
        .Field<&LimitVelocityOverLifetimeModule::limitY>("limitY")
        .Field<&LimitVelocityOverLifetimeModule::limitZ>("limitZ")
        .Field<&LimitVelocityOverLifetimeModule::limit>("limit")
        .Field<&LimitVelocityOverLifetimeModule::dampen>("dampen")
        .Field<&LimitVelocityOverLifetimeModule::separateAxes>("separateAxes")
        .Field<&LimitVelocityOverLifetimeModule::space>("space")
        .Field<&LimitVelocityOverLifetimeModule::drag>("drag")
        .Field<&LimitVelocityOverLifetimeModule::multiplyDragByParticleSize>("multiplyDragByParticleSize")
        .Field<&LimitVelocityOverLifetimeModule::multiplyDragByParticleVelocity>(
            "multiplyDragByParticleVelocity");
}

// The curve starts at 0, so a module that is merely enabled passes on no share of the emitter's
// velocity.
void InheritVelocityModule::Describe(TypeBuilder<InheritVelocityModule>& type) {
    type.Field<&InheritVelocityModule::enabled>("enabled")
        .Field<&InheritVelocityModule::mode>("mode")
        .Field<&InheritVelocityModule::curve>("curve");
}

// The starting constant 1 leaves the lifetime as it is. `range` counts only in the Curve and
// TwoCurves modes, as constants ignore the time they are evaluated at.
void LifetimeByEmitterSpeedModule::Describe(TypeBuilder<LifetimeByEmitterSpeedModule>& type) {
    type.Field<&LifetimeByEmitterSpeedModule::enabled>("enabled")
        .Field<&LifetimeByEmitterSpeedModule::curve>("curve")
        .Field<&LifetimeByEmitterSpeedModule::range>("range");
}

} // namespace Engine
