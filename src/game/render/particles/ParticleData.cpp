/*
 * Registers how a particle system's settings are stored and gives new records the engine's default
 * values. Each Describe hands a TypeBuilder its entries as one ordered chain, and
 * ParticleData::Describe at the end nests the module records under their own keys. Apart from
 * ParticleData itself and the renderer record, each type also has a constructor that builds the
 * matching Engine object and passes it, with the new record, to ParticleTransfer::Shared, so those
 * defaults come from the engine and are not listed here a second time. Emission and texture sheet
 * animation send a few values through bounded setters; the other values are plain fields.
 */
#include "game/render/particles/ParticleData.h"

#include "engine/animation/models/SkinnedMeshRenderer.h"
#include "engine/canvas/images/Sprite.h"
#include "engine/canvas/images/SpriteRenderer.h"
#include "engine/graphics/components/Light.h"
#include "engine/graphics/components/MeshRenderer.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/particles/settings/Codecs.h"
#include "engine/particles/settings/ReadLimits.h"
#include "game/render/particles/ModuleTransfer.h"

namespace Game {

// Field takes the member as a template argument and the stored key as a string, and its result
// takes the next call, which lets the entries chain. The two names match here but are independent:
// renaming the member startDelay while keeping the key "startDelay" leaves stored records as they
// are, whereas changing the key or moving an entry changes the format.
void ParticleData::MainModule::Describe(TypeBuilder<MainModule>& type) {
    using R = MainModule;
    // Each curve in this record is followed by its own Multiplier float, and both are registered,
    // so neither is rebuilt from the other here. The combined and per-axis forms of size and
    // rotation are likewise all listed, whatever startSize3D and startRotation3D hold; the layout
    // of a record does not depend on its flags.
    type.Field<&R::duration>("duration")
        .Field<&R::loop>("loop")
        .Field<&R::prewarm>("prewarm")
        .Field<&R::startDelay>("startDelay")
        .Field<&R::startDelayMultiplier>("startDelayMultiplier")
        .Field<&R::startLifetime>("startLifetime")
        .Field<&R::startLifetimeMultiplier>("startLifetimeMultiplier")
        .Field<&R::startSpeed>("startSpeed")
        .Field<&R::startSpeedMultiplier>("startSpeedMultiplier")
        .Field<&R::startSize3D>("startSize3D")
        .Field<&R::startSize>("startSize")
        .Field<&R::startSizeMultiplier>("startSizeMultiplier")
        .Field<&R::startSizeX>("startSizeX")
        .Field<&R::startSizeXMultiplier>("startSizeXMultiplier")
        .Field<&R::startSizeY>("startSizeY")
        .Field<&R::startSizeYMultiplier>("startSizeYMultiplier")
        .Field<&R::startSizeZ>("startSizeZ")
        .Field<&R::startSizeZMultiplier>("startSizeZMultiplier")
        .Field<&R::startRotation3D>("startRotation3D")
        .Field<&R::startRotation>("startRotation")
        .Field<&R::startRotationMultiplier>("startRotationMultiplier")
        .Field<&R::startRotationX>("startRotationX")
        .Field<&R::startRotationXMultiplier>("startRotationXMultiplier")
        .Field<&R::startRotationY>("startRotationY")
        .Field<&R::startRotationYMultiplier>("startRotationYMultiplier")
        .Field<&R::startRotationZ>("startRotationZ")
        .Field<&R::startRotationZMultiplier>("startRotationZMultiplier")
        .Field<&R::flipRotation>("flipRotation")
        .Field<&R::startColor>("startColor")
        .Field<&R::gravityModifier>("gravityModifier")
        .Field<&R::gravityModifierMultiplier>("gravityModifierMultiplier")
        .Field<&R::simulationSpace>("simulationSpace")
        .Field<&R::customSimulationSpace>("customSimulationSpace")
        .Field<&R::simulationSpeed>("simulationSpeed")
        .Field<&R::useUnscaledTime>("useUnscaledTime")
        .Field<&R::scalingMode>("scalingMode")
        .Field<&R::playOnAwake>("playOnAwake")
        .Field<&R::maxParticles>("maxParticles")
        .Field<&R::emitterVelocityMode>("emitterVelocityMode")
        .Field<&R::stopAction>("stopAction")
        .Field<&R::ringBufferMode>("ringBufferMode")
        .Field<&R::ringBufferLoopRange>("ringBufferLoopRange")
        .Field<&R::cullingMode>("cullingMode");
}

// The member initialisers in the header run first and set plain values such as 0 and false; the
// body then copies the engine's values over them. ParticleData holds its main record by value, so
// this constructor runs each time a ParticleData is default-constructed, unlike those of the
// optional modules.
ParticleData::MainModule::MainModule() {
    // The Engine qualifier is needed. Inside this constructor a bare MainModule names the record
    // itself, so the line would build another record, whose constructor would do the same, without
    // end. The other constructors below depend on the qualifier in the same way.
    Engine::MainModule defaults;
    // The engine object is the source and the record, passed last, is the target. A member that
    // Shared does not handle keeps its header initialiser, so adding a setting takes three steps:
    // the member, its Describe entry and its copy in ParticleTransfer.
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

// minCount and maxCount are stored next to the count curve they are taken from, so code that edits
// a burst by hand has to change all three to keep them in agreement. With a count between the
// constants 10 and 30, for instance, minCount is 10 and maxCount is 30.
void ParticleData::Burst::Describe(TypeBuilder<Burst>& type) {
    using R = Burst;
    type.Field<&R::time>("time")
        .Field<&R::count>("count")
        .Field<&R::cycleCount>("cycleCount")
        .Field<&R::repeatInterval>("repeatInterval")
        .Field<&R::probability>("probability")
        .Field<&R::minCount>("minCount")
        .Field<&R::maxCount>("maxCount");
}

// Bursts are held by value in a vector, so resizing that vector to a larger size runs this
// constructor, and builds one engine burst, for each element added.
ParticleData::Burst::Burst() {
    Engine::Burst defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
    // A second transfer, made by this constructor alone, for the 16-bit minCount and maxCount. It
    // works on the same engine burst as the first, so the pair and the count curve describe the
    // same default burst.
    ParticleTransfer::Counts(ParticleTransfer::Transfer<true>(), defaults, *this);
}

// Two of the entries are Property calls, which name a getter and a setter in place of a member. A
// value set through the builder therefore goes through SetWithin or SetAtMost, while the plain
// fields have no bound attached. The using directive brings in the limit for this function only.
void ParticleData::EmissionModule::Describe(TypeBuilder<EmissionModule>& type) {
    using namespace Engine::ParticleReadLimits;
    using R = EmissionModule;
    // burstCount is bounded by 0 and kMaxBursts, and bursts by a length of kMaxBursts, so 0 with
    // an empty list is in range and a burstCount of -1 is not. The limit is cast for burstCount
    // because that member is an int. The name among each setter's template arguments and the key
    // passed to Property are separate strings; change them together.
    type.Field<&R::enabled>("enabled")
        .Field<&R::rateOverTime>("rateOverTime")
        .Field<&R::rateOverTimeMultiplier>("rateOverTimeMultiplier")
        .Field<&R::rateOverDistance>("rateOverDistance")
        .Field<&R::rateOverDistanceMultiplier>("rateOverDistanceMultiplier")
        .Property<&GetNumber<&R::burstCount>,
                  &SetWithin<&R::burstCount, 0, static_cast<int>(kMaxBursts), "burstCount">>("burstCount")
        .Property<&Get<&R::bursts>, &SetAtMost<&R::bursts, kMaxBursts, "bursts">>("bursts");
}

// Runs only when an emission record is actually made, since ParticleData keeps it in an optional
// that starts empty. The values come straight from the engine object, with no TypeBuilder involved
// and so none of the setters named in Describe.
ParticleData::EmissionModule::EmissionModule() {
    Engine::EmissionModule defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

// The list is the same whatever shapeType holds: the radius, box, mesh, sprite, arc and donut
// entries are all registered for each shape. A new shape that needs a new setting gets another
// entry here, not a record type of its own.
void ParticleData::ShapeModule::Describe(TypeBuilder<ShapeModule>& type) {
    using R = ShapeModule;
    // References to other objects, such as mesh, sprite and texture, use the same Field call as
    // the numbers, with a Handle as the member type. The header only forward-declares those
    // classes; the engine includes at the top of this source supply the full renderer, sprite and
    // texture types.
    type.Field<&R::enabled>("enabled")
        .Field<&R::shapeType>("shapeType")
        .Field<&R::randomDirectionAmount>("randomDirectionAmount")
        .Field<&R::sphericalDirectionAmount>("sphericalDirectionAmount")
        .Field<&R::randomPositionAmount>("randomPositionAmount")
        .Field<&R::alignToDirection>("alignToDirection")
        .Field<&R::radius>("radius")
        .Field<&R::radiusMode>("radiusMode")
        .Field<&R::radiusSpread>("radiusSpread")
        .Field<&R::radiusSpeed>("radiusSpeed")
        .Field<&R::radiusSpeedMultiplier>("radiusSpeedMultiplier")
        .Field<&R::radiusThickness>("radiusThickness")
        .Field<&R::angle>("angle")
        .Field<&R::length>("length")
        .Field<&R::boxThickness>("boxThickness")
        .Field<&R::meshShapeType>("meshShapeType")
        .Field<&R::mesh>("mesh")
        .Field<&R::meshRenderer>("meshRenderer")
        .Field<&R::skinnedMeshRenderer>("skinnedMeshRenderer")
        .Field<&R::sprite>("sprite")
        .Field<&R::spriteRenderer>("spriteRenderer")
        .Field<&R::useMeshMaterialIndex>("useMeshMaterialIndex")
        .Field<&R::meshMaterialIndex>("meshMaterialIndex")
        .Field<&R::useMeshColors>("useMeshColors")
        .Field<&R::normalOffset>("normalOffset")
        .Field<&R::meshSpawnMode>("meshSpawnMode")
        .Field<&R::meshSpawnSpread>("meshSpawnSpread")
        .Field<&R::meshSpawnSpeed>("meshSpawnSpeed")
        .Field<&R::meshSpawnSpeedMultiplier>("meshSpawnSpeedMultiplier")
        .Field<&R::arc>("arc")
        .Field<&R::arcMode>("arcMode")
        .Field<&R::arcSpread>("arcSpread")
        .Field<&R::arcSpeed>("arcSpeed")
        .Field<&R::arcSpeedMultiplier>("arcSpeedMultiplier")
        .Field<&R::donutRadius>("donutRadius")
        .Field<&R::position>("position")
        .Field<&R::rotation>("rotation")
        .Field<&R::scale>("scale")
        .Field<&R::texture>("texture")
        .Field<&R::textureClipChannel>("textureClipChannel")
        .Field<&R::textureClipThreshold>("textureClipThreshold")
        .Field<&R::textureColorAffectsParticles>("textureColorAffectsParticles")
        .Field<&R::textureAlphaAffectsParticles>("textureAlphaAffectsParticles")
        .Field<&R::textureBilinearFiltering>("textureBilinearFiltering")
        .Field<&R::textureUVChannel>("textureUVChannel");
}

ParticleData::ShapeModule::ShapeModule() {
    Engine::ShapeModule defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

// Curves and multipliers are registered here in groups of three, x, y, z and then xMultiplier,
// yMultiplier, zMultiplier, while the size and rotation records alternate each curve with its
// multiplier. Since the order belongs to the stored format, bringing the two styles into line
// would change it.
void ParticleData::VelocityOverLifetimeModule::Describe(TypeBuilder<VelocityOverLifetimeModule>& type) {
    using R = VelocityOverLifetimeModule;
    type.Field<&R::enabled>("enabled")
        .Field<&R::x>("x")
        .Field<&R::y>("y")
        .Field<&R::z>("z")
        .Field<&R::xMultiplier>("xMultiplier")
        .Field<&R::yMultiplier>("yMultiplier")
        .Field<&R::zMultiplier>("zMultiplier")
        .Field<&R::orbitalX>("orbitalX")
        .Field<&R::orbitalY>("orbitalY")
        .Field<&R::orbitalZ>("orbitalZ")
        .Field<&R::orbitalXMultiplier>("orbitalXMultiplier")
        .Field<&R::orbitalYMultiplier>("orbitalYMultiplier")
        .Field<&R::orbitalZMultiplier>("orbitalZMultiplier")
        .Field<&R::orbitalOffsetX>("orbitalOffsetX")
        .Field<&R::orbitalOffsetY>("orbitalOffsetY")
        .Field<&R::orbitalOffsetZ>("orbitalOffsetZ")
        .Field<&R::orbitalOffsetXMultiplier>("orbitalOffsetXMultiplier")
        .Field<&R::orbitalOffsetYMultiplier>("orbitalOffsetYMultiplier")
        .Field<&R::orbitalOffsetZMultiplier>("orbitalOffsetZMultiplier")
        .Field<&R::radial>("radial")
        .Field<&R::radialMultiplier>("radialMultiplier")
        .Field<&R::speedModifier>("speedModifier")
        .Field<&R::speedModifierMultiplier>("speedModifierMultiplier")
        .Field<&R::space>("space");
}

ParticleData::VelocityOverLifetimeModule::VelocityOverLifetimeModule() {
    Engine::VelocityOverLifetimeModule defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

// The per-axis limits come before the combined limit here, whereas the size records put the
// combined curve first. Both forms are registered whatever separateAxes holds, so turning that
// flag on or off leaves the other form's values in the record.
void ParticleData::LimitVelocityOverLifetimeModule::Describe(
    TypeBuilder<LimitVelocityOverLifetimeModule>& type) {
    using R = LimitVelocityOverLifetimeModule;
    type.Field<&R::enabled>("enabled")
        .Field<&R::limitX>("limitX")
        .Field<&R::limitXMultiplier>("limitXMultiplier")
        .Field<&R::limitY>("limitY")
        .Field<&R::limitYMultiplier>("limitYMultiplier")
        .Field<&R::limitZ>("limitZ")
        .Field<&R::limitZMultiplier>("limitZMultiplier")
        .Field<&R::limit>("limit")
        .Field<&R::limitMultiplier>("limitMultiplier")
        .Field<&R::dampen>("dampen")
        .Field<&R::separateAxes>("separateAxes")
        .Field<&R::space>("space")
        .Field<&R::drag>("drag")
        .Field<&R::dragMultiplier>("dragMultiplier")
        .Field<&R::multiplyDragByParticleSize>("multiplyDragByParticleSize")
        .Field<&R::multiplyDragByParticleVelocity>("multiplyDragByParticleVelocity");
}

ParticleData::LimitVelocityOverLifetimeModule::LimitVelocityOverLifetimeModule() {
    Engine::LimitVelocityOverLifetimeModule defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

// mode is registered as an int, so the key holds the number of an engine enumerator and not its
// name. If the engine's modes were renumbered, for example by inserting one before an existing
// value, older records would select a different mode.
void ParticleData::InheritVelocityModule::Describe(TypeBuilder<InheritVelocityModule>& type) {
    using R = InheritVelocityModule;
    type.Field<&R::enabled>("enabled")
        .Field<&R::mode>("mode")
        .Field<&R::curve>("curve")
        .Field<&R::curveMultiplier>("curveMultiplier");
}

ParticleData::InheritVelocityModule::InheritVelocityModule() {
    Engine::InheritVelocityModule defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

// range is a single Vector2 entry, so both ends of the range sit under one key and travel
// together. The four records driven by speed end with such an entry; the over-lifetime records
// have none.
void ParticleData::LifetimeByEmitterSpeedModule::Describe(TypeBuilder<LifetimeByEmitterSpeedModule>& type) {
    using R = LifetimeByEmitterSpeedModule;
    type.Field<&R::enabled>("enabled")
        .Field<&R::curve>("curve")
        .Field<&R::curveMultiplier>("curveMultiplier")
        .Field<&R::range>("range");
}

ParticleData::LifetimeByEmitterSpeedModule::LifetimeByEmitterSpeedModule() {
    Engine::LifetimeByEmitterSpeedModule defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

// The keys x, y and z also appear in the velocity, size and rotation records. They do not collide,
// because each record is nested under its own key in ParticleData.
void ParticleData::ForceOverLifetimeModule::Describe(TypeBuilder<ForceOverLifetimeModule>& type) {
    using R = ForceOverLifetimeModule;
    type.Field<&R::enabled>("enabled")
        .Field<&R::x>("x")
        .Field<&R::y>("y")
        .Field<&R::z>("z")
        .Field<&R::xMultiplier>("xMultiplier")
        .Field<&R::yMultiplier>("yMultiplier")
        .Field<&R::zMultiplier>("zMultiplier")
        .Field<&R::space>("space")
        .Field<&R::randomized>("randomized");
}

ParticleData::ForceOverLifetimeModule::ForceOverLifetimeModule() {
    Engine::ForceOverLifetimeModule defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

// The colour is a MinMaxGradient with no multiplier entry beside it, unlike the size curves, so
// the switch and one value make up the whole record.
void ParticleData::ColorOverLifetimeModule::Describe(TypeBuilder<ColorOverLifetimeModule>& type) {
    using R = ColorOverLifetimeModule;
    type.Field<&R::enabled>("enabled").Field<&R::color>("color");
}

ParticleData::ColorOverLifetimeModule::ColorOverLifetimeModule() {
    Engine::ColorOverLifetimeModule defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

void ParticleData::ColorBySpeedModule::Describe(TypeBuilder<ColorBySpeedModule>& type) {
    using R = ColorBySpeedModule;
    type.Field<&R::enabled>("enabled").Field<&R::color>("color").Field<&R::range>("range");
}

ParticleData::ColorBySpeedModule::ColorBySpeedModule() {
    Engine::ColorBySpeedModule defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

// The by-speed record below repeats these ten entries in the same order and adds range. The two
// are independent types, so an entry meant for both has to be added to each, together with its
// member and its transfer.
void ParticleData::SizeOverLifetimeModule::Describe(TypeBuilder<SizeOverLifetimeModule>& type) {
    using R = SizeOverLifetimeModule;
    type.Field<&R::enabled>("enabled")
        .Field<&R::size>("size")
        .Field<&R::sizeMultiplier>("sizeMultiplier")
        .Field<&R::x>("x")
        .Field<&R::xMultiplier>("xMultiplier")
        .Field<&R::y>("y")
        .Field<&R::yMultiplier>("yMultiplier")
        .Field<&R::z>("z")
        .Field<&R::zMultiplier>("zMultiplier")
        .Field<&R::separateAxes>("separateAxes");
}

ParticleData::SizeOverLifetimeModule::SizeOverLifetimeModule() {
    Engine::SizeOverLifetimeModule defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

void ParticleData::SizeBySpeedModule::Describe(TypeBuilder<SizeBySpeedModule>& type) {
    using R = SizeBySpeedModule;
    type.Field<&R::enabled>("enabled")
        .Field<&R::size>("size")
        .Field<&R::sizeMultiplier>("sizeMultiplier")
        .Field<&R::x>("x")
        .Field<&R::xMultiplier>("xMultiplier")
        .Field<&R::y>("y")
        .Field<&R::yMultiplier>("yMultiplier")
        .Field<&R::z>("z")
        .Field<&R::zMultiplier>("zMultiplier")
        .Field<&R::separateAxes>("separateAxes")
        .Field<&R::range>("range");
}

ParticleData::SizeBySpeedModule::SizeBySpeedModule() {
    Engine::SizeBySpeedModule defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

// Unlike the size records this one has no combined curve, only one curve per axis, so the same
// three are registered whether separateAxes is true or false.
void ParticleData::RotationOverLifetimeModule::Describe(TypeBuilder<RotationOverLifetimeModule>& type) {
    using R = RotationOverLifetimeModule;
    type.Field<&R::enabled>("enabled")
        .Field<&R::x>("x")
        .Field<&R::xMultiplier>("xMultiplier")
        .Field<&R::y>("y")
        .Field<&R::yMultiplier>("yMultiplier")
        .Field<&R::z>("z")
        .Field<&R::zMultiplier>("zMultiplier")
        .Field<&R::separateAxes>("separateAxes");
}

ParticleData::RotationOverLifetimeModule::RotationOverLifetimeModule() {
    Engine::RotationOverLifetimeModule defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

// Holds the eight entries of RotationOverLifetimeModule, in the same order, followed by range;
// keep the shared part of the two lists in step.
void ParticleData::RotationBySpeedModule::Describe(TypeBuilder<RotationBySpeedModule>& type) {
    using R = RotationBySpeedModule;
    type.Field<&R::enabled>("enabled")
        .Field<&R::x>("x")
        .Field<&R::xMultiplier>("xMultiplier")
        .Field<&R::y>("y")
        .Field<&R::yMultiplier>("yMultiplier")
        .Field<&R::z>("z")
        .Field<&R::zMultiplier>("zMultiplier")
        .Field<&R::separateAxes>("separateAxes")
        .Field<&R::range>("range");
}

ParticleData::RotationBySpeedModule::RotationBySpeedModule() {
    Engine::RotationBySpeedModule defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

// The naming is reversed here: the plain name multiplier is the float, and multiplierCurve is the
// curve. In the records with axes the plain name is the curve, as with x and xMultiplier, so check
// the member's type before copying the pattern.
void ParticleData::ExternalForcesModule::Describe(TypeBuilder<ExternalForcesModule>& type) {
    using R = ExternalForcesModule;
    type.Field<&R::enabled>("enabled")
        .Field<&R::multiplier>("multiplier")
        .Field<&R::multiplierCurve>("multiplierCurve")
        .Field<&R::influenceFilter>("influenceFilter")
        .Field<&R::influenceMask>("influenceMask");
}

ParticleData::ExternalForcesModule::ExternalForcesModule() {
    Engine::ExternalForcesModule defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

// Curves and multipliers do not all pair up in this record. The strength, scroll speed and remap
// curves each have a multiplier, but positionAmount, rotationAmount and sizeAmount are curves
// without one, and octaveMultiplier is a plain float that belongs to no curve.
void ParticleData::NoiseModule::Describe(TypeBuilder<NoiseModule>& type) {
    using R = NoiseModule;
    type.Field<&R::enabled>("enabled")
        .Field<&R::separateAxes>("separateAxes")
        .Field<&R::strength>("strength")
        .Field<&R::strengthMultiplier>("strengthMultiplier")
        .Field<&R::strengthX>("strengthX")
        .Field<&R::strengthXMultiplier>("strengthXMultiplier")
        .Field<&R::strengthY>("strengthY")
        .Field<&R::strengthYMultiplier>("strengthYMultiplier")
        .Field<&R::strengthZ>("strengthZ")
        .Field<&R::strengthZMultiplier>("strengthZMultiplier")
        .Field<&R::frequency>("frequency")
        .Field<&R::damping>("damping")
        .Field<&R::octaveCount>("octaveCount")
        .Field<&R::octaveMultiplier>("octaveMultiplier")
        .Field<&R::octaveScale>("octaveScale")
        .Field<&R::quality>("quality")
        .Field<&R::scrollSpeed>("scrollSpeed")
        .Field<&R::scrollSpeedMultiplier>("scrollSpeedMultiplier")
        .Field<&R::remapEnabled>("remapEnabled")
        .Field<&R::remap>("remap")
        .Field<&R::remapMultiplier>("remapMultiplier")
        .Field<&R::remapX>("remapX")
        .Field<&R::remapXMultiplier>("remapXMultiplier")
        .Field<&R::remapY>("remapY")
        .Field<&R::remapYMultiplier>("remapYMultiplier")
        .Field<&R::remapZ>("remapZ")
        .Field<&R::remapZMultiplier>("remapZMultiplier")
        .Field<&R::positionAmount>("positionAmount")
        .Field<&R::rotationAmount>("rotationAmount")
        .Field<&R::sizeAmount>("sizeAmount");
}

ParticleData::NoiseModule::NoiseModule() {
    Engine::NoiseModule defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

// The parameter is called type and so is one of the members. They do not clash, because the member
// is written as &R::type, and a qualified name is looked up in the record.
void ParticleData::CollisionModule::Describe(TypeBuilder<CollisionModule>& type) {
    using R = CollisionModule;
    type.Field<&R::enabled>("enabled")
        .Field<&R::type>("type")
        .Field<&R::mode>("mode")
        .Field<&R::dampen>("dampen")
        .Field<&R::dampenMultiplier>("dampenMultiplier")
        .Field<&R::bounce>("bounce")
        .Field<&R::bounceMultiplier>("bounceMultiplier")
        .Field<&R::lifetimeLoss>("lifetimeLoss")
        .Field<&R::lifetimeLossMultiplier>("lifetimeLossMultiplier")
        .Field<&R::minKillSpeed>("minKillSpeed")
        .Field<&R::maxKillSpeed>("maxKillSpeed")
        .Field<&R::collidesWith>("collidesWith")
        .Field<&R::enableDynamicColliders>("enableDynamicColliders")
        .Field<&R::maxCollisionShapes>("maxCollisionShapes")
        .Field<&R::quality>("quality")
        .Field<&R::voxelSize>("voxelSize")
        .Field<&R::radiusScale>("radiusScale")
        .Field<&R::sendCollisionMessages>("sendCollisionMessages")
        .Field<&R::colliderForce>("colliderForce")
        .Field<&R::multiplyColliderForceByCollisionAngle>("multiplyColliderForceByCollisionAngle")
        .Field<&R::multiplyColliderForceByParticleSpeed>("multiplyColliderForceByParticleSpeed")
        .Field<&R::multiplyColliderForceByParticleSize>("multiplyColliderForceByParticleSize")
        .Field<&R::planes>("planes");
}

ParticleData::CollisionModule::CollisionModule() {
    Engine::CollisionModule defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

// The record covers the four event settings, the query mode and the radius scale, and has no entry
// for colliders, so it does not tell which colliders the trigger works with. Code that rebuilds a
// system from it must get them from elsewhere.
void ParticleData::TriggerModule::Describe(TypeBuilder<TriggerModule>& type) {
    using R = TriggerModule;
    type.Field<&R::enabled>("enabled")
        .Field<&R::inside>("inside")
        .Field<&R::outside>("outside")
        .Field<&R::enter>("enter")
        .Field<&R::exit>("exit")
        .Field<&R::colliderQueryMode>("colliderQueryMode")
        .Field<&R::radiusScale>("radiusScale");
}

ParticleData::TriggerModule::TriggerModule() {
    Engine::TriggerModule defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

// A single entry still gets a record of its own, so this module follows the same rule as the rest:
// its presence under subEmitters in ParticleData says that it was on. Flattening it to a bool
// would change the nesting of the stored format.
void ParticleData::SubEmittersModule::Describe(TypeBuilder<SubEmittersModule>& type) {
    using R = SubEmittersModule;
    type.Field<&R::enabled>("enabled");
}

ParticleData::SubEmittersModule::SubEmittersModule() {
    Engine::SubEmittersModule defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

void ParticleData::TextureSheetAnimationModule::Describe(TypeBuilder<TextureSheetAnimationModule>& type) {
    using namespace Engine::ParticleReadLimits;
    using R = TextureSheetAnimationModule;
    // A sheet needs at least one tile along each axis, so both tile counts have 1 as their lower
    // bound, where burstCount has 0. Each axis is bounded on its own: a sheet of 4 by 2, eight
    // tiles in all, needs 4 and 2 to lie in range separately.
    type.Field<&R::enabled>("enabled")
        .Field<&R::mode>("mode")
        .Field<&R::timeMode>("timeMode")
        .Field<&R::fps>("fps")
        .Property<&GetNumber<&R::numTilesX>, &SetWithin<&R::numTilesX, 1, kMaxTiles, "numTilesX">>(
            "numTilesX")
        .Property<&GetNumber<&R::numTilesY>, &SetWithin<&R::numTilesY, 1, kMaxTiles, "numTilesY">>(
            "numTilesY")
        .Field<&R::animation>("animation")
        .Field<&R::rowMode>("rowMode")
        .Field<&R::frameOverTime>("frameOverTime")
        .Field<&R::frameOverTimeMultiplier>("frameOverTimeMultiplier")
        .Field<&R::startFrame>("startFrame")
        .Field<&R::startFrameMultiplier>("startFrameMultiplier")
        .Field<&R::cycleCount>("cycleCount")
        .Field<&R::rowIndex>("rowIndex")
        .Field<&R::uvChannelMask>("uvChannelMask")
        .Field<&R::speedRange>("speedRange");
}

// The header starts both tile counts at 0, which is below the lower bound their setters use. The
// transfer puts the engine's counts in place of it; without that step a default record would carry
// a value outside the range applied on reading.
ParticleData::TextureSheetAnimationModule::TextureSheetAnimationModule() {
    Engine::TextureSheetAnimationModule defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

void ParticleData::LightsModule::Describe(TypeBuilder<LightsModule>& type) {
    using R = LightsModule;
    type.Field<&R::enabled>("enabled")
        .Field<&R::ratio>("ratio")
        .Field<&R::useRandomDistribution>("useRandomDistribution")
        .Field<&R::light>("light")
        .Field<&R::useParticleColor>("useParticleColor")
        .Field<&R::sizeAffectsRange>("sizeAffectsRange")
        .Field<&R::alphaAffectsIntensity>("alphaAffectsIntensity")
        .Field<&R::range>("range")
        .Field<&R::rangeMultiplier>("rangeMultiplier")
        .Field<&R::intensity>("intensity")
        .Field<&R::intensityMultiplier>("intensityMultiplier")
        .Field<&R::maxLights>("maxLights");
}

ParticleData::LightsModule::LightsModule() {
    Engine::LightsModule defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

// mode does not decide which entries exist: ribbon settings such as ribbonCount and
// attachRibbonsToTransform are registered beside the rest whatever number it holds.
void ParticleData::TrailModule::Describe(TypeBuilder<TrailModule>& type) {
    using R = TrailModule;
    type.Field<&R::enabled>("enabled")
        .Field<&R::mode>("mode")
        .Field<&R::ratio>("ratio")
        .Field<&R::lifetime>("lifetime")
        .Field<&R::lifetimeMultiplier>("lifetimeMultiplier")
        .Field<&R::minVertexDistance>("minVertexDistance")
        .Field<&R::textureMode>("textureMode")
        .Field<&R::worldSpace>("worldSpace")
        .Field<&R::dieWithParticles>("dieWithParticles")
        .Field<&R::sizeAffectsWidth>("sizeAffectsWidth")
        .Field<&R::sizeAffectsLifetime>("sizeAffectsLifetime")
        .Field<&R::inheritParticleColor>("inheritParticleColor")
        .Field<&R::colorOverLifetime>("colorOverLifetime")
        .Field<&R::widthOverTrail>("widthOverTrail")
        .Field<&R::widthOverTrailMultiplier>("widthOverTrailMultiplier")
        .Field<&R::colorOverTrail>("colorOverTrail")
        .Field<&R::generateLightingData>("generateLightingData")
        .Field<&R::ribbonCount>("ribbonCount")
        .Field<&R::shadowBias>("shadowBias")
        .Field<&R::splitSubEmitterRibbons>("splitSubEmitterRibbons")
        .Field<&R::attachRibbonsToTransform>("attachRibbonsToTransform");
}

// Several trail members start from values other than 0 in the header, such as ribbonCount at 1 and
// shadowBias at 0.5. The transfer runs after those initialisers, so the engine's value wins for
// each member it copies, and the header's value remains only for a member it leaves alone.
ParticleData::TrailModule::TrailModule() {
    Engine::TrailModule defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

void ParticleData::CustomDataModule::Describe(TypeBuilder<CustomDataModule>& type) {
    using R = CustomDataModule;
    type.Field<&R::enabled>("enabled");
}

ParticleData::CustomDataModule::CustomDataModule() {
    Engine::CustomDataModule defaults;
    ParticleTransfer::Shared(ParticleTransfer::Transfer<true>(), defaults, *this);
}

// renderMode comes before enabled here, while in the other records that have the switch enabled
// comes first. Moving it to match them would alter the stored order.
void ParticleData::RendererModule::Describe(TypeBuilder<RendererModule>& type) {
    using R = RendererModule;
    // Values that only describe the renderer at capture, such as bounds and isVisible, are
    // registered like the settings and so are part of stored records. An entry in this list
    // therefore does not mean that the value is ever applied to a renderer.
    type.Field<&R::renderMode>("renderMode")
        .Field<&R::enabled>("enabled")
        .Field<&R::material>("material")
        .Field<&R::materials>("materials")
        .Field<&R::sharedMaterial>("sharedMaterial")
        .Field<&R::sharedMaterials>("sharedMaterials")
        .Field<&R::trailMaterial>("trailMaterial")
        .Field<&R::minParticleSize>("minParticleSize")
        .Field<&R::maxParticleSize>("maxParticleSize")
        .Field<&R::pivot>("pivot")
        .Field<&R::normalDirection>("normalDirection")
        .Field<&R::flip>("flip")
        .Field<&R::allowRoll>("allowRoll")
        .Field<&R::mesh>("mesh")
        .Field<&R::meshCount>("meshCount")
        .Field<&R::velocityScale>("velocityScale")
        .Field<&R::cameraVelocityScale>("cameraVelocityScale")
        .Field<&R::lengthScale>("lengthScale")
        .Field<&R::sortingFudge>("sortingFudge")
        .Field<&R::sortMode>("sortMode")
        .Field<&R::sortingLayerID>("sortingLayerID")
        .Field<&R::sortingLayerName>("sortingLayerName")
        .Field<&R::sortingOrder>("sortingOrder")
        .Field<&R::rendererPriority>("rendererPriority")
        .Field<&R::shadowBias>("shadowBias")
        .Field<&R::receiveShadows>("receiveShadows")
        .Field<&R::shadowCastingMode>("shadowCastingMode")
        .Field<&R::motionVectorGenerationMode>("motionVectorGenerationMode")
        .Field<&R::lightProbeUsage>("lightProbeUsage")
        .Field<&R::probeAnchor>("probeAnchor")
        .Field<&R::lightProbeProxyVolumeOverride>("lightProbeProxyVolumeOverride")
        .Field<&R::maskInteraction>("maskInteraction")
        .Field<&R::enableGPUInstancing>("enableGPUInstancing")
        .Field<&R::lightmapIndex>("lightmapIndex")
        .Field<&R::lightmapScaleOffset>("lightmapScaleOffset")
        .Field<&R::realtimeLightmapIndex>("realtimeLightmapIndex")
        .Field<&R::realtimeLightmapScaleOffset>("realtimeLightmapScaleOffset")
        .Field<&R::activeVertexStreamsCount>("activeVertexStreamsCount")
        .Field<&R::alignment>("alignment")
        .Field<&R::allowOcclusionWhenDynamic>("allowOcclusionWhenDynamic")
        .Field<&R::renderingLayerMask>("renderingLayerMask")
        .Field<&R::forceRenderingOff>("forceRenderingOff")
        .Field<&R::reflectionProbeUsage>("reflectionProbeUsage")
        .Field<&R::rayTracingMode>("rayTracingMode")
        .Field<&R::bounds>("bounds")
        .Field<&R::localToWorldMatrix>("localToWorldMatrix")
        .Field<&R::worldToLocalMatrix>("worldToLocalMatrix")
        .Field<&R::isVisible>("isVisible")
        .Field<&R::isPartOfStaticBatch>("isPartOfStaticBatch");
}

// Ties the records together: main is nested directly, while the modules from emission to renderer
// are optionals and may be empty. A new module type is not stored with a ParticleData until it has
// an entry here, however complete its own Describe is. Burst has none because it is reached
// through emission.
void ParticleData::Describe(TypeBuilder<ParticleData>& type) {
    using R = ParticleData;
    // The keys come from these strings and not from the type names: TrailModule is stored under
    // "trails" and LightsModule under "lights". The entries follow the member order in the header,
    // with the time and seed values before the modules and tag, name and hideFlags after them.
    type.Field<&R::time>("time")
        .Field<&R::randomSeed>("randomSeed")
        .Field<&R::useAutoRandomSeed>("useAutoRandomSeed")
        .Field<&R::main>("main")
        .Field<&R::emission>("emission")
        .Field<&R::shape>("shape")
        .Field<&R::velocityOverLifetime>("velocityOverLifetime")
        .Field<&R::limitVelocityOverLifetime>("limitVelocityOverLifetime")
        .Field<&R::inheritVelocity>("inheritVelocity")
        .Field<&R::lifetimeByEmitterSpeed>("lifetimeByEmitterSpeed")
        .Field<&R::forceOverLifetime>("forceOverLifetime")
        .Field<&R::colorOverLifetime>("colorOverLifetime")
        .Field<&R::colorBySpeed>("colorBySpeed")
        .Field<&R::sizeOverLifetime>("sizeOverLifetime")
        .Field<&R::sizeBySpeed>("sizeBySpeed")
        .Field<&R::rotationOverLifetime>("rotationOverLifetime")
        .Field<&R::rotationBySpeed>("rotationBySpeed")
        .Field<&R::externalForces>("externalForces")
        .Field<&R::noise>("noise")
        .Field<&R::collision>("collision")
        .Field<&R::trigger>("trigger")
        .Field<&R::subEmitters>("subEmitters")
        .Field<&R::textureSheetAnimation>("textureSheetAnimation")
        .Field<&R::lights>("lights")
        .Field<&R::trails>("trails")
        .Field<&R::customData>("customData")
        .Field<&R::renderer>("renderer")
        .Field<&R::tag>("tag")
        .Field<&R::name>("name")
        .Field<&R::hideFlags>("hideFlags");
}

} // namespace Game
