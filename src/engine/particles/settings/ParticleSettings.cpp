/*
 * Describes the main, burst, emission, shape, force, colour, size and trail settings to
 * TypeBuilder, one member pointer and one name at a time. A member left out of its Describe still
 * compiles, but is not described. The burst list alone goes through a getter and a setter with a
 * limit; the rest are plain fields. The header only forward-declares Mesh and Transform, which the
 * handle members name, so their own headers are included here.
 */
#include "engine/particles/settings/ParticleSettings.h"

#include "engine/graphics/resources/Mesh.h"
#include "engine/particles/settings/Codecs.h"
#include "engine/particles/settings/ReadLimits.h"
#include "engine/scene/Transform.h"

namespace Engine {

// MainModule does not derive from ParticleModule, so it has no `enabled` to describe. The order
// here differs from the struct's, where the members that every step reads come first; since
// members are reached by pointer, the struct can be regrouped for the cache without a change here.
void MainModule::Describe(TypeBuilder<MainModule>& type) {
    type.Field<&MainModule::duration>("duration")
        .Field<&MainModule::loop>("loop")
        .Field<&MainModule::prewarm>("prewarm")
        .Field<&MainModule::startDelay>("startDelay")
        .Field<&MainModule::startLifetime>("startLifetime")
        .Field<&MainModule::startSpeed>("startSpeed")
        .Field<&MainModule::startSize3D>("startSize3D")
        .Field<&MainModule::startSize>("startSize")
        .Field<&MainModule::startSizeX>("startSizeX")
        .Field<&MainModule::startSizeY>("startSizeY")
        .Field<&MainModule::startSizeZ>("startSizeZ")
        .Field<&MainModule::startRotation3D>("startRotation3D")
        .Field<&MainModule::startRotation>("startRotation")
        .Field<&MainModule::startRotationX>("startRotationX")
        .Field<&MainModule::startRotationY>("startRotationY")
        .Field<&MainModule::startRotationZ>("startRotationZ")
        .Field<&MainModule::flipRotation>("flipRotation")
        .Field<&MainModule::startColor>("startColor")
        .Field<&MainModule::gravityModifier>("gravityModifier")
        .Field<&MainModule::simulationSpace>("simulationSpace")
        .Field<&MainModule::customSimulationSpace>("customSimulationSpace")
        .Field<&MainModule::simulationSpeed>("simulationSpeed")
        .Field<&MainModule::useUnscaledTime>("useUnscaledTime")
        .Field<&MainModule::scalingMode>("scalingMode")
        .Field<&MainModule::playOnAwake>("playOnAwake")
        .Field<&MainModule::maxParticles>("maxParticles")
        .Field<&MainModule::emitterVelocityMode>("emitterVelocityMode")
        .Field<&MainModule::stopAction>("stopAction")
        .Field<&MainModule::ringBufferMode>("ringBufferMode")
        .Field<&MainModule::ringBufferLoopRange>("ringBufferLoopRange")
        .Field<&MainModule::cullingMode>("cullingMode");
}

// A burst is an element of the emission module's list, not a module, and has no `enabled`. Its
// `count` is a MinMaxCurve that starts at the constant 30, so it can also be set to vary between
// two constants.
void Burst::Describe(TypeBuilder<Burst>& type) {
    type.Field<&Burst::time>("time")
        .Field<&Burst::count>("count")
        .Field<&Burst::cycleCount>("cycleCount")
        .Field<&Burst::repeatInterval>("repeatInterval")
        .Field<&Burst::probability>("probability");
}

void EmissionModule::Describe(TypeBuilder<EmissionModule>& type) {
    // The rates are plain fields, but the list is a property whose setter is given kMaxBursts as
    // its bound. The bound belongs to this property: code that changes the public vector directly
    // does not pass through the setter. The list's name stands twice, for the setter and for the
    // property, so a rename touches both.
    type.Field<&EmissionModule::enabled>("enabled")
        .Field<&EmissionModule::rateOverTime>("rateOverTime")
        .Field<&EmissionModule::rateOverDistance>("rateOverDistance")
        .Property<&ParticleReadLimits::Get<&EmissionModule::bursts>,
                  &ParticleReadLimits::SetAtMost<&EmissionModule::bursts, ParticleReadLimits::kMaxBursts,
                                                 "bursts">>("bursts");
}

// The members for every shape are described whatever shapeType is, so changing the type leaves the
// settings of the other shapes in place. `meshRenderer` is a handle to a Transform in spite of its
// name, while `mesh` refers to a Mesh itself.
void ShapeModule::Describe(TypeBuilder<ShapeModule>& type) {
    type.Field<&ShapeModule::enabled>("enabled")
        .Field<&ShapeModule::shapeType>("shapeType")
        .Field<&ShapeModule::randomDirectionAmount>("randomDirectionAmount")
        .Field<&ShapeModule::sphericalDirectionAmount>("sphericalDirectionAmount")
        .Field<&ShapeModule::randomPositionAmount>("randomPositionAmount")
        .Field<&ShapeModule::alignToDirection>("alignToDirection")
        .Field<&ShapeModule::radius>("radius")
        .Field<&ShapeModule::radiusMode>("radiusMode")
        .Field<&ShapeModule::radiusSpread>("radiusSpread")
        .Field<&ShapeModule::radiusSpeed>("radiusSpeed")
        .Field<&ShapeModule::radiusThickness>("radiusThickness")
        .Field<&ShapeModule::angle>("angle")
        .Field<&ShapeModule::length>("length")
        .Field<&ShapeModule::boxThickness>("boxThickness")
        .Field<&ShapeModule::meshShapeType>("meshShapeType")
        .Field<&ShapeModule::mesh>("mesh")
        .Field<&ShapeModule::meshRenderer>("meshRenderer")
        .Field<&ShapeModule::normalOffset>("normalOffset")
        .Field<&ShapeModule::meshSpawnMode>("meshSpawnMode")
        .Field<&ShapeModule::meshSpawnSpread>("meshSpawnSpread")
        .Field<&ShapeModule::meshSpawnSpeed>("meshSpawnSpeed")
        .Field<&ShapeModule::arc>("arc")
        .Field<&ShapeModule::arcMode>("arcMode")
        .Field<&ShapeModule::arcSpread>("arcSpread")
        .Field<&ShapeModule::arcSpeed>("arcSpeed")
        .Field<&ShapeModule::donutRadius>("donutRadius")
        .Field<&ShapeModule::position>("position")
        .Field<&ShapeModule::rotation>("rotation")
        .Field<&ShapeModule::scale>("scale");
}

// The three curves start at 0, so enabling the module alone adds no force. MinMaxCurve uses its
// chance only in the TwoCurves and TwoConstants modes, so `randomized` can make a difference only
// when an axis is in one of them.
void ForceOverLifetimeModule::Describe(TypeBuilder<ForceOverLifetimeModule>& type) {
    type.Field<&ForceOverLifetimeModule::enabled>("enabled")
        .Field<&ForceOverLifetimeModule::x>("x")
        .Field<&ForceOverLifetimeModule::y>("y")
        .Field<&ForceOverLifetimeModule::z>("z")
        .Field<&ForceOverLifetimeModule::space>("space")
        .Field<&ForceOverLifetimeModule::randomized>("randomized");
}

// The colour starts as constant white, which is the same at any point of the lifetime until a
// gradient is set.
void ColorOverLifetimeModule::Describe(TypeBuilder<ColorOverLifetimeModule>& type) {
    type.Field<&ColorOverLifetimeModule::enabled>("enabled").Field<&ColorOverLifetimeModule::color>("color");
}

// `size` and the three axes are separate curves that each start at the constant 1; setting one
// does not change the others.
void SizeOverLifetimeModule::Describe(TypeBuilder<SizeOverLifetimeModule>& type) {
    type.Field<&SizeOverLifetimeModule::enabled>("enabled")
        .Field<&SizeOverLifetimeModule::size>("size")
        .Field<&SizeOverLifetimeModule::x>("x")
        .Field<&SizeOverLifetimeModule::y>("y")
        .Field<&SizeOverLifetimeModule::z>("z")
        .Field<&SizeOverLifetimeModule::separateAxes>("separateAxes");
}

// The width and both colours are factors that start at 1 and white, so by themselves they leave a
// new trail's width and colour unchanged. `lifetime` is a share of the particle's and not seconds:
// at 0.5, a particle that lives 4 seconds has a trail lifetime of 2.
void TrailModule::Describe(TypeBuilder<TrailModule>& type) {
    type.Field<&TrailModule::enabled>("enabled")
        .Field<&TrailModule::mode>("mode")
        .Field<&TrailModule::ratio>("ratio")
        .Field<&TrailModule::lifetime>("lifetime")
        .Field<&TrailModule::minVertexDistance>("minVertexDistance")
        .Field<&TrailModule::sizeAffectsWidth>("sizeAffectsWidth")
        .Field<&TrailModule::inheritParticleColor>("inheritParticleColor")
        .Field<&TrailModule::colorOverLifetime>("colorOverLifetime")
        .Field<&TrailModule::widthOverTrail>("widthOverTrail")
        .Field<&TrailModule::colorOverTrail>("colorOverTrail");
}

} // namespace Engine
