/*
 * Lists the fields of each particle module once and uses that list both to capture the module and
 * to write it back. The tag passed as the first argument settles the direction at compile time,
 * and the types of the module and record pick the overload of Shared. The overloads hold no state
 * and do not call each other, so a caller makes one call per module. A curve goes through Field
 * before its multiplier goes through Multiplier. Bursts need a second step, Counts, which on the
 * way back has to follow Shared.
 */
#pragma once

#include "base/Numeric.h"
#include "engine/particles/settings/ParticleSettings.h"
#include "game/render/particles/ParticleData.h"

#include <type_traits>

/// Copies the fields that a module and its record share, in the record's order, in either direction.
namespace Game::ParticleTransfer {

/// `ToRecord` copies from the module into the record, otherwise the other way.
template <bool ToRecord>
struct Transfer {
    // The module's field comes first and the record's second. Where both have the same type,
    // swapped arguments would still compile and copy the wrong way. Both are mutable references
    // because one body serves both directions, so even the side that is only read cannot be const.
    template <class E, class R>
    void Field(E& module, R& record) const {
        // The casts let a record hold a field in another type than the module does, for example an
        // enum as a number. Only the branch for the chosen direction is instantiated, so a field
        // needs a valid cast just for the directions in which it is used.
        if constexpr (ToRecord)
            record = static_cast<R>(module);
        else
            module = static_cast<E>(record);
    }

    /// A curve's multiplier is left alone when it already has that value, so that writing a record back
    /// changes nothing that it did not capture.
    void Multiplier(MinMaxCurve& curve, float& record) const {
        // Expects that Field has already copied the curve. If the curve was captured with a
        // multiplier of 2 and the record still says 2, writing back stops at the comparison; if
        // the record was changed to 3, SetMultiplier(3) is called on the restored curve. The
        // comparison is exact, so even a tiny difference counts as a change.
        if constexpr (ToRecord)
            record = curve.Multiplier();
        else if (curve.Multiplier() != record)
            curve.SetMultiplier(record);
    }
};

// ToRecord is deduced from the tag, so callers write Shared(Transfer<true>{}, module, record) to
// capture and Transfer<false>{} to write back. A setting added to both types needs its line here,
// or it is lost in both directions without an error.
template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::MainModule& module, ParticleData::MainModule& record) {
    t.Field(module.duration, record.duration);
    t.Field(module.loop, record.loop);
    t.Field(module.prewarm, record.prewarm);
    t.Field(module.startDelay, record.startDelay);
    // Has to stay below the line that copies the curve. On the way back that line assigns the
    // whole curve, so a multiplier set earlier would be overwritten.
    t.Multiplier(module.startDelay, record.startDelayMultiplier);
    t.Field(module.startLifetime, record.startLifetime);
    t.Multiplier(module.startLifetime, record.startLifetimeMultiplier);
    t.Field(module.startSpeed, record.startSpeed);
    t.Multiplier(module.startSpeed, record.startSpeedMultiplier);
    // The flag does not choose what is copied: the single size and the three axis sizes all go
    // across, so the set that is not in use keeps its values too. The rotations below work the
    // same way.
    t.Field(module.startSize3D, record.startSize3D);
    t.Field(module.startSize, record.startSize);
    t.Multiplier(module.startSize, record.startSizeMultiplier);
    t.Field(module.startSizeX, record.startSizeX);
    t.Multiplier(module.startSizeX, record.startSizeXMultiplier);
    t.Field(module.startSizeY, record.startSizeY);
    t.Multiplier(module.startSizeY, record.startSizeYMultiplier);
    t.Field(module.startSizeZ, record.startSizeZ);
    t.Multiplier(module.startSizeZ, record.startSizeZMultiplier);
    t.Field(module.startRotation3D, record.startRotation3D);
    t.Field(module.startRotation, record.startRotation);
    t.Multiplier(module.startRotation, record.startRotationMultiplier);
    t.Field(module.startRotationX, record.startRotationX);
    t.Multiplier(module.startRotationX, record.startRotationXMultiplier);
    t.Field(module.startRotationY, record.startRotationY);
    t.Multiplier(module.startRotationY, record.startRotationYMultiplier);
    t.Field(module.startRotationZ, record.startRotationZ);
    t.Multiplier(module.startRotationZ, record.startRotationZMultiplier);
    t.Field(module.flipRotation, record.flipRotation);
    // The colour has no multiplier in the record, so Field alone carries it.
    t.Field(module.startColor, record.startColor);
    t.Field(module.gravityModifier, record.gravityModifier);
    t.Multiplier(module.gravityModifier, record.gravityModifierMultiplier);
    t.Field(module.simulationSpace, record.simulationSpace);
    t.Field(module.customSimulationSpace, record.customSimulationSpace);
    // A plain value, unlike the start speed above, which is a curve with a multiplier of its own.
    t.Field(module.simulationSpeed, record.simulationSpeed);
    t.Field(module.useUnscaledTime, record.useUnscaledTime);
    t.Field(module.scalingMode, record.scalingMode);
    t.Field(module.playOnAwake, record.playOnAwake);
    t.Field(module.maxParticles, record.maxParticles);
    t.Field(module.emitterVelocityMode, record.emitterVelocityMode);
    t.Field(module.stopAction, record.stopAction);
    t.Field(module.ringBufferMode, record.ringBufferMode);
    t.Field(module.ringBufferLoopRange, record.ringBufferLoopRange);
    t.Field(module.cullingMode, record.cullingMode);
}

// Covers one burst, so a caller with several has to call this for each. The record's minCount and
// maxCount are not handled here but in Counts.
template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::Burst& module, ParticleData::Burst& record) {
    t.Field(module.time, record.time);
    // Assigns the whole count, its two constants included. Writing back with Counts first would
    // therefore lose what Counts had put there.
    t.Field(module.count, record.count);
    t.Field(module.cycleCount, record.cycleCount);
    t.Field(module.repeatInterval, record.repeatInterval);
    t.Field(module.probability, record.probability);
}

// The bursts are not reached from here; they have the overload above.
template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::EmissionModule& module, ParticleData::EmissionModule& record) {
    t.Field(module.enabled, record.enabled);
    t.Field(module.rateOverTime, record.rateOverTime);
    t.Multiplier(module.rateOverTime, record.rateOverTimeMultiplier);
    t.Field(module.rateOverDistance, record.rateOverDistance);
    t.Multiplier(module.rateOverDistance, record.rateOverDistanceMultiplier);
}

// The settings of all shapes are copied whatever shapeType says, so changing the type later finds
// the values of the other shapes still in place.
template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::ShapeModule& module, ParticleData::ShapeModule& record) {
    t.Field(module.enabled, record.enabled);
    t.Field(module.shapeType, record.shapeType);
    t.Field(module.randomDirectionAmount, record.randomDirectionAmount);
    t.Field(module.sphericalDirectionAmount, record.sphericalDirectionAmount);
    t.Field(module.randomPositionAmount, record.randomPositionAmount);
    t.Field(module.alignToDirection, record.alignToDirection);
    t.Field(module.radius, record.radius);
    t.Field(module.radiusMode, record.radiusMode);
    // The spread is a plain value and the speed below it is a curve, so only the speed has a
    // multiplier. The same holds for the mesh spawn and arc settings further down.
    t.Field(module.radiusSpread, record.radiusSpread);
    t.Field(module.radiusSpeed, record.radiusSpeed);
    t.Multiplier(module.radiusSpeed, record.radiusSpeedMultiplier);
    t.Field(module.radiusThickness, record.radiusThickness);
    t.Field(module.angle, record.angle);
    t.Field(module.length, record.length);
    t.Field(module.boxThickness, record.boxThickness);
    t.Field(module.meshShapeType, record.meshShapeType);
    t.Field(module.mesh, record.mesh);
    t.Field(module.normalOffset, record.normalOffset);
    t.Field(module.meshSpawnMode, record.meshSpawnMode);
    t.Field(module.meshSpawnSpread, record.meshSpawnSpread);
    t.Field(module.meshSpawnSpeed, record.meshSpawnSpeed);
    t.Multiplier(module.meshSpawnSpeed, record.meshSpawnSpeedMultiplier);
    t.Field(module.arc, record.arc);
    t.Field(module.arcMode, record.arcMode);
    t.Field(module.arcSpread, record.arcSpread);
    t.Field(module.arcSpeed, record.arcSpeed);
    t.Multiplier(module.arcSpeed, record.arcSpeedMultiplier);
    t.Field(module.donutRadius, record.donutRadius);
    t.Field(module.position, record.position);
    t.Field(module.rotation, record.rotation);
    t.Field(module.scale, record.scale);
}

// Copies curves in groups of three and then their multipliers in groups of three. This is as good
// as pairing them line by line, because a multiplier depends on its own curve alone.
template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::VelocityOverLifetimeModule& module,
            ParticleData::VelocityOverLifetimeModule& record) {
    t.Field(module.enabled, record.enabled);
    t.Field(module.x, record.x);
    t.Field(module.y, record.y);
    t.Field(module.z, record.z);
    // Suppose the record holds an x curve with a multiplier of 1 and an xMultiplier of 2. Writing
    // back first puts the curve in the module, then finds 1 here instead of 2 and sets 2, so the
    // separate number wins over the one inside the curve.
    t.Multiplier(module.x, record.xMultiplier);
    t.Multiplier(module.y, record.yMultiplier);
    t.Multiplier(module.z, record.zMultiplier);
    t.Field(module.orbitalX, record.orbitalX);
    t.Field(module.orbitalY, record.orbitalY);
    t.Field(module.orbitalZ, record.orbitalZ);
    t.Multiplier(module.orbitalX, record.orbitalXMultiplier);
    t.Multiplier(module.orbitalY, record.orbitalYMultiplier);
    t.Multiplier(module.orbitalZ, record.orbitalZMultiplier);
    t.Field(module.orbitalOffsetX, record.orbitalOffsetX);
    t.Field(module.orbitalOffsetY, record.orbitalOffsetY);
    t.Field(module.orbitalOffsetZ, record.orbitalOffsetZ);
    t.Multiplier(module.orbitalOffsetX, record.orbitalOffsetXMultiplier);
    t.Multiplier(module.orbitalOffsetY, record.orbitalOffsetYMultiplier);
    t.Multiplier(module.orbitalOffsetZ, record.orbitalOffsetZMultiplier);
    t.Field(module.radial, record.radial);
    t.Multiplier(module.radial, record.radialMultiplier);
    t.Field(module.speedModifier, record.speedModifier);
    t.Multiplier(module.speedModifier, record.speedModifierMultiplier);
    t.Field(module.space, record.space);
}

// The limits per axis and the single limit are both copied, whatever separateAxes says, so neither
// set is lost while the other is in use.
template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::LimitVelocityOverLifetimeModule& module,
            ParticleData::LimitVelocityOverLifetimeModule& record) {
    t.Field(module.enabled, record.enabled);
    t.Field(module.limitX, record.limitX);
    t.Multiplier(module.limitX, record.limitXMultiplier);
    t.Field(module.limitY, record.limitY);
    t.Multiplier(module.limitY, record.limitYMultiplier);
    t.Field(module.limitZ, record.limitZ);
    t.Multiplier(module.limitZ, record.limitZMultiplier);
    t.Field(module.limit, record.limit);
    t.Multiplier(module.limit, record.limitMultiplier);
    // A plain value here, with no multiplier. The collision module has a dampen too, but that one
    // is a curve and needs both calls.
    t.Field(module.dampen, record.dampen);
    t.Field(module.separateAxes, record.separateAxes);
    t.Field(module.space, record.space);
    t.Field(module.drag, record.drag);
    t.Multiplier(module.drag, record.dragMultiplier);
    t.Field(module.multiplyDragByParticleSize, record.multiplyDragByParticleSize);
    t.Field(module.multiplyDragByParticleVelocity, record.multiplyDragByParticleVelocity);
}

// The one curve serves whichever mode is set, so mode and curve are copied without regard to each
// other.
template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::InheritVelocityModule& module,
            ParticleData::InheritVelocityModule& record) {
    t.Field(module.enabled, record.enabled);
    t.Field(module.mode, record.mode);
    t.Field(module.curve, record.curve);
    t.Multiplier(module.curve, record.curveMultiplier);
}

template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::LifetimeByEmitterSpeedModule& module,
            ParticleData::LifetimeByEmitterSpeedModule& record) {
    t.Field(module.enabled, record.enabled);
    t.Field(module.curve, record.curve);
    t.Multiplier(module.curve, record.curveMultiplier);
    // Copied in one piece by Field, since this range is not a curve. It is separate from the
    // curve's multiplier, and changing one leaves the other as it was.
    t.Field(module.range, record.range);
}

// Has the same x, y and z layout as the velocity module, with the three curves ahead of their
// multipliers.
template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::ForceOverLifetimeModule& module,
            ParticleData::ForceOverLifetimeModule& record) {
    t.Field(module.enabled, record.enabled);
    t.Field(module.x, record.x);
    t.Field(module.y, record.y);
    t.Field(module.z, record.z);
    t.Multiplier(module.x, record.xMultiplier);
    t.Multiplier(module.y, record.yMultiplier);
    t.Multiplier(module.z, record.zMultiplier);
    t.Field(module.space, record.space);
    t.Field(module.randomized, record.randomized);
}

// Multiplier accepts only a MinMaxCurve, and the record keeps no multiplier for the colour, so
// there is no second call for it.
template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::ColorOverLifetimeModule& module,
            ParticleData::ColorOverLifetimeModule& record) {
    t.Field(module.enabled, record.enabled);
    t.Field(module.color, record.color);
}

// The colour module above with a range added. A setting that is added to one of the two may be
// needed in the other as well.
template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::ColorBySpeedModule& module,
            ParticleData::ColorBySpeedModule& record) {
    t.Field(module.enabled, record.enabled);
    t.Field(module.color, record.color);
    t.Field(module.range, record.range);
}

// The size curve and the curves per axis are copied whether or not separateAxes is set. Each has
// its own multiplier, so four pairs have to stay complete.
template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::SizeOverLifetimeModule& module,
            ParticleData::SizeOverLifetimeModule& record) {
    t.Field(module.enabled, record.enabled);
    t.Field(module.size, record.size);
    t.Multiplier(module.size, record.sizeMultiplier);
    t.Field(module.x, record.x);
    t.Multiplier(module.x, record.xMultiplier);
    t.Field(module.y, record.y);
    t.Multiplier(module.y, record.yMultiplier);
    t.Field(module.z, record.z);
    t.Multiplier(module.z, record.zMultiplier);
    t.Field(module.separateAxes, record.separateAxes);
}

// Repeats the list of the size over lifetime module and adds the range. The two are separate
// overloads, so a change to one does not reach the other.
template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::SizeBySpeedModule& module,
            ParticleData::SizeBySpeedModule& record) {
    t.Field(module.enabled, record.enabled);
    t.Field(module.size, record.size);
    t.Multiplier(module.size, record.sizeMultiplier);
    t.Field(module.x, record.x);
    t.Multiplier(module.x, record.xMultiplier);
    t.Field(module.y, record.y);
    t.Multiplier(module.y, record.yMultiplier);
    t.Field(module.z, record.z);
    t.Multiplier(module.z, record.zMultiplier);
    t.Field(module.separateAxes, record.separateAxes);
    t.Field(module.range, record.range);
}

// Unlike the size modules there is no single curve beside the axes, so x, y and z carry the whole
// rotation, with or without separateAxes.
template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::RotationOverLifetimeModule& module,
            ParticleData::RotationOverLifetimeModule& record) {
    t.Field(module.enabled, record.enabled);
    t.Field(module.x, record.x);
    t.Multiplier(module.x, record.xMultiplier);
    t.Field(module.y, record.y);
    t.Multiplier(module.y, record.yMultiplier);
    t.Field(module.z, record.z);
    t.Multiplier(module.z, record.zMultiplier);
    t.Field(module.separateAxes, record.separateAxes);
}

// The rotation over lifetime list with a range added, kept as a separate overload because both the
// module and the record are types of their own.
template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::RotationBySpeedModule& module,
            ParticleData::RotationBySpeedModule& record) {
    t.Field(module.enabled, record.enabled);
    t.Field(module.x, record.x);
    t.Multiplier(module.x, record.xMultiplier);
    t.Field(module.y, record.y);
    t.Multiplier(module.y, record.yMultiplier);
    t.Field(module.z, record.z);
    t.Multiplier(module.z, record.zMultiplier);
    t.Field(module.separateAxes, record.separateAxes);
    t.Field(module.range, record.range);
}

template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::ExternalForcesModule& module,
            ParticleData::ExternalForcesModule& record) {
    t.Field(module.enabled, record.enabled);
    // This multiplier is a field of the module and not the one inside a curve, so it goes through
    // Field. On the way back it is assigned even when the value is the same.
    t.Field(module.multiplier, record.multiplier);
    t.Field(module.multiplierCurve, record.multiplierCurve);
    t.Field(module.influenceFilter, record.influenceFilter);
    t.Field(module.influenceMask, record.influenceMask);
}

// Strength and remap each come as one curve and three per axis, which makes eight curves, and the
// scroll speed is the ninth. All nine are copied whatever the two flags say.
template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::NoiseModule& module, ParticleData::NoiseModule& record) {
    t.Field(module.enabled, record.enabled);
    t.Field(module.separateAxes, record.separateAxes);
    t.Field(module.strength, record.strength);
    t.Multiplier(module.strength, record.strengthMultiplier);
    t.Field(module.strengthX, record.strengthX);
    t.Multiplier(module.strengthX, record.strengthXMultiplier);
    t.Field(module.strengthY, record.strengthY);
    t.Multiplier(module.strengthY, record.strengthYMultiplier);
    t.Field(module.strengthZ, record.strengthZ);
    t.Multiplier(module.strengthZ, record.strengthZMultiplier);
    t.Field(module.frequency, record.frequency);
    t.Field(module.damping, record.damping);
    t.Field(module.octaveCount, record.octaveCount);
    // A plain field in spite of its name: it belongs to the octaves and to no curve, so it must
    // not go through Multiplier.
    t.Field(module.octaveMultiplier, record.octaveMultiplier);
    t.Field(module.octaveScale, record.octaveScale);
    t.Field(module.quality, record.quality);
    t.Field(module.scrollSpeed, record.scrollSpeed);
    t.Multiplier(module.scrollSpeed, record.scrollSpeedMultiplier);
    // Switching the remap off does not skip its curves below, so they are still there when it is
    // switched on again.
    t.Field(module.remapEnabled, record.remapEnabled);
    t.Field(module.remap, record.remap);
    t.Multiplier(module.remap, record.remapMultiplier);
    t.Field(module.remapX, record.remapX);
    t.Multiplier(module.remapX, record.remapXMultiplier);
    t.Field(module.remapY, record.remapY);
    t.Multiplier(module.remapY, record.remapYMultiplier);
    t.Field(module.remapZ, record.remapZ);
    t.Multiplier(module.remapZ, record.remapZMultiplier);
    t.Field(module.positionAmount, record.positionAmount);
    t.Field(module.rotationAmount, record.rotationAmount);
    t.Field(module.sizeAmount, record.sizeAmount);
}

// Dampen, bounce and lifetime loss are curves and take two calls each. The kill speeds and
// everything after them are plain values that take one.
template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::CollisionModule& module, ParticleData::CollisionModule& record) {
    t.Field(module.enabled, record.enabled);
    t.Field(module.type, record.type);
    t.Field(module.mode, record.mode);
    t.Field(module.dampen, record.dampen);
    t.Multiplier(module.dampen, record.dampenMultiplier);
    t.Field(module.bounce, record.bounce);
    t.Multiplier(module.bounce, record.bounceMultiplier);
    t.Field(module.lifetimeLoss, record.lifetimeLoss);
    t.Multiplier(module.lifetimeLoss, record.lifetimeLossMultiplier);
    t.Field(module.minKillSpeed, record.minKillSpeed);
    t.Field(module.maxKillSpeed, record.maxKillSpeed);
    t.Field(module.collidesWith, record.collidesWith);
    t.Field(module.enableDynamicColliders, record.enableDynamicColliders);
    t.Field(module.maxCollisionShapes, record.maxCollisionShapes);
    t.Field(module.quality, record.quality);
    t.Field(module.voxelSize, record.voxelSize);
    t.Field(module.radiusScale, record.radiusScale);
    t.Field(module.sendCollisionMessages, record.sendCollisionMessages);
    t.Field(module.colliderForce, record.colliderForce);
    t.Field(module.multiplyColliderForceByCollisionAngle, record.multiplyColliderForceByCollisionAngle);
    t.Field(module.multiplyColliderForceByParticleSpeed, record.multiplyColliderForceByParticleSpeed);
    t.Field(module.multiplyColliderForceByParticleSize, record.multiplyColliderForceByParticleSize);
}

// No curves here, so a write back assigns each of these fields without comparing it first.
template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::TriggerModule& module, ParticleData::TriggerModule& record) {
    t.Field(module.enabled, record.enabled);
    t.Field(module.inside, record.inside);
    t.Field(module.outside, record.outside);
    t.Field(module.enter, record.enter);
    t.Field(module.exit, record.exit);
    t.Field(module.colliderQueryMode, record.colliderQueryMode);
    t.Field(module.radiusScale, record.radiusScale);
}

// Carries the switch alone. Writing back leaves the rest of the module as it was, and capturing
// leaves the rest of the record unset by this call.
template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::SubEmittersModule& module,
            ParticleData::SubEmittersModule& record) {
    t.Field(module.enabled, record.enabled);
}

// Both tile counts, the mode and the row settings are copied together and none is checked against
// another, so a record that was edited by hand is written back as it stands.
template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::TextureSheetAnimationModule& module,
            ParticleData::TextureSheetAnimationModule& record) {
    t.Field(module.enabled, record.enabled);
    t.Field(module.mode, record.mode);
    t.Field(module.timeMode, record.timeMode);
    t.Field(module.fps, record.fps);
    t.Field(module.numTilesX, record.numTilesX);
    t.Field(module.numTilesY, record.numTilesY);
    t.Field(module.animation, record.animation);
    t.Field(module.rowMode, record.rowMode);
    t.Field(module.frameOverTime, record.frameOverTime);
    t.Multiplier(module.frameOverTime, record.frameOverTimeMultiplier);
    t.Field(module.startFrame, record.startFrame);
    t.Multiplier(module.startFrame, record.startFrameMultiplier);
    // Plain, like the burst's field of the same name. The two curves above are the only ones in
    // this module.
    t.Field(module.cycleCount, record.cycleCount);
    t.Field(module.rowIndex, record.rowIndex);
    t.Field(module.uvChannelMask, record.uvChannelMask);
    t.Field(module.speedRange, record.speedRange);
}

// Copies the light as a field like the others and does not look inside it, so the settings of the
// light itself are not part of the record through this call.
template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::LightsModule& module, ParticleData::LightsModule& record) {
    t.Field(module.enabled, record.enabled);
    t.Field(module.ratio, record.ratio);
    t.Field(module.useRandomDistribution, record.useRandomDistribution);
    t.Field(module.light, record.light);
    t.Field(module.useParticleColor, record.useParticleColor);
    t.Field(module.sizeAffectsRange, record.sizeAffectsRange);
    t.Field(module.alphaAffectsIntensity, record.alphaAffectsIntensity);
    // A curve in this module, so it needs a multiplier call, while the range of the by-speed
    // modules is a plain field without one.
    t.Field(module.range, record.range);
    t.Multiplier(module.range, record.rangeMultiplier);
    t.Field(module.intensity, record.intensity);
    t.Multiplier(module.intensity, record.intensityMultiplier);
    t.Field(module.maxLights, record.maxLights);
}

// Only the lifetime and the width are curves with multipliers. The two colours go through Field
// alone, as in the colour modules.
template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::TrailModule& module, ParticleData::TrailModule& record) {
    t.Field(module.enabled, record.enabled);
    t.Field(module.mode, record.mode);
    t.Field(module.ratio, record.ratio);
    t.Field(module.lifetime, record.lifetime);
    t.Multiplier(module.lifetime, record.lifetimeMultiplier);
    t.Field(module.minVertexDistance, record.minVertexDistance);
    t.Field(module.sizeAffectsWidth, record.sizeAffectsWidth);
    t.Field(module.inheritParticleColor, record.inheritParticleColor);
    t.Field(module.colorOverLifetime, record.colorOverLifetime);
    t.Field(module.widthOverTrail, record.widthOverTrail);
    t.Multiplier(module.widthOverTrail, record.widthOverTrailMultiplier);
    t.Field(module.colorOverTrail, record.colorOverTrail);
}

// As with the sub-emitters, only the switch is copied, so a caller that wants the custom data
// itself has to move it separately.
template <bool ToRecord>
void Shared(Transfer<ToRecord> t, Engine::CustomDataModule& module, ParticleData::CustomDataModule& record) {
    t.Field(module.enabled, record.enabled);
}

/// The burst's counts, which stand for its count's two constants, in 16 bits.
inline void Counts(Transfer<true>, Engine::Burst& module, ParticleData::Burst& record) {
    // The record gets whole numbers from -32768 to 32767, so a fraction in the module's constants
    // does not survive here. The complete count is still in the record's own count field, which
    // Shared fills, and the two steps can run in either order when capturing.
    record.minCount = Base::Truncate<std::int16_t>(module.count.constantMin);
    record.maxCount = Base::Truncate<std::int16_t>(module.count.constantMax);
}

// The tag has no template parameter here, as the two directions are written out as separate
// overloads. The call looks the same as for Shared, so a caller that is itself a template on
// ToRecord can pass its tag to both.
inline void Counts(Transfer<false>, Engine::Burst& module, ParticleData::Burst& record) {
    // Has to run after Shared, which assigns the whole count. If the count came back with
    // constants 5 and 10 and the record was edited to 7 and 12, these lines leave 7 and 12 in the
    // module; in the other order 5 and 10 would return.
    module.count.constantMin = record.minCount;
    module.count.constantMax = record.maxCount;
}

} // namespace Game::ParticleTransfer
