#include "engine/particles/settings/ParticleSettings.h"

#include "engine/particles/settings/Codecs.h"

namespace Engine {

void MainModule::Describe(TypeBuilder<MainModule>& type) {
    type.Field<&MainModule::duration>("duration")
        .Field<&MainModule::loop>("loop")
        .Field<&MainModule::prewarm>("prewarm")
        .Field<&MainModule::startDelay>("startDelay")
        .Field<&MainModule::startLifetime>("startLifetime")
        .Field<&MainModule::startSpeed>("startSpeed")
        .Field<&MainModule::startSize>("startSize")
        .Field<&MainModule::startRotation>("startRotation")
        .Field<&MainModule::startColor>("startColor")
        .Field<&MainModule::gravityModifier>("gravityModifier")
        .Field<&MainModule::simulationSpace>("simulationSpace")
        .Field<&MainModule::playOnAwake>("playOnAwake")
        .Field<&MainModule::maxParticles>("maxParticles");
}

void Burst::Describe(TypeBuilder<Burst>& type) {
    type.Field<&Burst::time>("time")
        .Field<&Burst::count>("count")
        .Field<&Burst::cycleCount>("cycleCount")
        .Field<&Burst::repeatInterval>("repeatInterval")
        .Field<&Burst::probability>("probability");
}

void EmissionModule::Describe(TypeBuilder<EmissionModule>& type) {
    type.Field<&EmissionModule::enabled>("enabled")
        .Field<&EmissionModule::rateOverTime>("rateOverTime")
        .Field<&EmissionModule::rateOverDistance>("rateOverDistance")
        .Field<&EmissionModule::bursts>("bursts");
}

void ShapeModule::Describe(TypeBuilder<ShapeModule>& type) {
    type.Field<&ShapeModule::enabled>("enabled")
        .Field<&ShapeModule::shapeType>("shapeType")
        .Field<&ShapeModule::randomDirectionAmount>("randomDirectionAmount")
        .Field<&ShapeModule::radius>("radius")
        .Field<&ShapeModule::radiusThickness>("radiusThickness")
        .Field<&ShapeModule::angle>("angle")
        .Field<&ShapeModule::arc>("arc")
        .Field<&ShapeModule::position>("position")
        .Field<&ShapeModule::rotation>("rotation")
        .Field<&ShapeModule::scale>("scale");
}

void ForceOverLifetimeModule::Describe(TypeBuilder<ForceOverLifetimeModule>& type) {
    type.Field<&ForceOverLifetimeModule::enabled>("enabled")
        .Field<&ForceOverLifetimeModule::x>("x")
        .Field<&ForceOverLifetimeModule::y>("y")
        .Field<&ForceOverLifetimeModule::z>("z")
        .Field<&ForceOverLifetimeModule::space>("space");
}

void ColorOverLifetimeModule::Describe(TypeBuilder<ColorOverLifetimeModule>& type) {
    type.Field<&ColorOverLifetimeModule::enabled>("enabled").Field<&ColorOverLifetimeModule::color>("color");
}

void SizeOverLifetimeModule::Describe(TypeBuilder<SizeOverLifetimeModule>& type) {
    type.Field<&SizeOverLifetimeModule::enabled>("enabled").Field<&SizeOverLifetimeModule::size>("size");
}

void TrailModule::Describe(TypeBuilder<TrailModule>& type) {
    type.Field<&TrailModule::enabled>("enabled")
        .Field<&TrailModule::ratio>("ratio")
        .Field<&TrailModule::lifetime>("lifetime")
        .Field<&TrailModule::minVertexDistance>("minVertexDistance")
        .Field<&TrailModule::widthOverTrail>("widthOverTrail")
        .Field<&TrailModule::colorOverTrail>("colorOverTrail");
}

} // namespace Engine
