/*
 * Gives scripts the particle system, its settings modules and the line and trail renderers.
 * Curves, gradients, bursts and enums are registered first, then the modules, then the system that
 * holds them. A script reaches a module through a property of the system and changes its fields in
 * place, while playback is driven by functions on the system itself.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/strips/LineRenderer.h"
#include "engine/particles/strips/TrailRenderer.h"
#include "game/bindings/Bindings.h"

namespace Game {
namespace {

// Registers the small types and enums that a script builds or names when it fills in the settings
// of a module.
void BindValues(Module& module) {
    Record<GradientKey>(module, "GradientKey")
        .Variable<&GradientKey::time>("time")
        .Variable<&GradientKey::color>("color");
    // The keys have a getter and no setter, so a different set of keys means constructing a new
    // gradient.
    ValueClass<Gradient>(module, "Gradient")
        .Constructor<std::vector<GradientKey>>()
        .Function<&Gradient::Evaluate>("Evaluate")
        .Variable<&Gradient::Keys>("keys");

    // The arguments choose the constructor: MinMaxCurve(2) takes the single float, MinMaxCurve(2,
    // 5) the pair, and a curve on its own the last one, with 1.0 as its second argument.
    ValueClass<MinMaxCurve>(module, "MinMaxCurve")
        .Constructor<float>()
        .Constructor<float, float>()
        .Constructor<Curve, float>(Defaults(1.0f))
        .Function<&MinMaxCurve::Evaluate>("Evaluate");

    // Mirrors the curve type with one colour or a pair of them, but a gradient comes alone,
    // without a second argument.
    ValueClass<MinMaxGradient>(module, "MinMaxGradient")
        .Constructor<Color>()
        .Constructor<Color, Color>()
        .Constructor<Gradient>()
        .Function<&MinMaxGradient::Evaluate>("Evaluate");

    Record<Burst>(module, "Burst")
        .Variable<&Burst::time>("time")
        .Variable<&Burst::count>("count")
        .Variable<&Burst::cycleCount>("cycleCount")
        .Variable<&Burst::repeatInterval>("repeatInterval")
        .Variable<&Burst::probability>("probability");

    // Scripts see the strings and the engine sees the enumerators beside them. Renaming an
    // enumerator in C++ leaves scripts working as long as its string stays the same.
    Enum<SimulationSpace>(module, "SimulationSpace",
                          {{"Local", SimulationSpace::Local},
                           {"World", SimulationSpace::World},
                           {"Custom", SimulationSpace::Custom}});
    using Shape = ShapeType;
    // Each entry pairs a name with its enumerator, so the order of this list does not set any
    // numeric value. A new shape has to be added here before scripts can name it.
    Enum<ShapeType>(module, "ShapeType",
                    {{"Sphere", Shape::Sphere},
                     {"SphereShell", Shape::SphereShell},
                     {"Hemisphere", Shape::Hemisphere},
                     {"HemisphereShell", Shape::HemisphereShell},
                     {"Cone", Shape::Cone},
                     {"Box", Shape::Box},
                     {"Mesh", Shape::Mesh},
                     {"ConeShell", Shape::ConeShell},
                     {"ConeVolume", Shape::ConeVolume},
                     {"ConeVolumeShell", Shape::ConeVolumeShell},
                     {"Circle", Shape::Circle},
                     {"CircleEdge", Shape::CircleEdge},
                     {"SingleSidedEdge", Shape::SingleSidedEdge},
                     {"MeshRenderer", Shape::MeshRenderer},
                     {"SkinnedMeshRenderer", Shape::SkinnedMeshRenderer},
                     {"BoxShell", Shape::BoxShell},
                     {"BoxEdge", Shape::BoxEdge},
                     {"Donut", Shape::Donut},
                     {"Rectangle", Shape::Rectangle},
                     {"Sprite", Shape::Sprite},
                     {"SpriteRenderer", Shape::SpriteRenderer}});
    using Mode = ParticleRenderMode;
    // The alias only shortens the entries; the enum is registered under its full name.
    Enum<ParticleRenderMode>(module, "ParticleRenderMode",
                             {{"Billboard", Mode::Billboard},
                              {"Stretch", Mode::Stretch},
                              {"HorizontalBillboard", Mode::HorizontalBillboard},
                              {"VerticalBillboard", Mode::VerticalBillboard},
                              {"Mesh", Mode::Mesh},
                              {"None", Mode::None}});
}

// The settings are bound as pointers to members, so a script's write goes to the field with no
// setter in between. A rule that ties two settings together therefore cannot be enforced at this
// point; the code that reads the fields has to cope with every combination. MainModule does not
// derive from ParticleModule here and so offers no enabled switch.
void BindModules(Module& module) {
    Class<MainModule>(module, "MainModule")
        .Variable<&MainModule::duration>("duration")
        .Variable<&MainModule::loop>("loop")
        .Variable<&MainModule::prewarm>("prewarm")
        .Variable<&MainModule::startDelay>("startDelay")
        .Variable<&MainModule::startLifetime>("startLifetime")
        .Variable<&MainModule::startSpeed>("startSpeed")
        .Variable<&MainModule::startSize>("startSize")
        .Variable<&MainModule::startRotation>("startRotation")
        .Variable<&MainModule::startColor>("startColor")
        .Variable<&MainModule::gravityModifier>("gravityModifier")
        .Variable<&MainModule::simulationSpace>("simulationSpace")
        .Variable<&MainModule::playOnAwake>("playOnAwake")
        .Variable<&MainModule::maxParticles>("maxParticles");

    // Holds the enabled switch that the modules below inherit, which is why it is registered ahead
    // of them.
    Class<ParticleModule>(module, "ParticleModule").Variable<&ParticleModule::enabled>("enabled");

    Class<EmissionModule, ParticleModule>(module, "EmissionModule")
        .Variable<&EmissionModule::rateOverTime>("rateOverTime")
        .Variable<&EmissionModule::rateOverDistance>("rateOverDistance")
        .Variable<&EmissionModule::bursts>("bursts");

    // All the settings are offered whatever shapeType holds. Nothing here ties radius, angle or
    // arc to the shapes that use them, so a script may set them in any order, before or after the
    // shape.
    Class<ShapeModule, ParticleModule>(module, "ShapeModule")
        .Variable<&ShapeModule::shapeType>("shapeType")
        .Variable<&ShapeModule::randomDirectionAmount>("randomDirectionAmount")
        .Variable<&ShapeModule::radius>("radius")
        .Variable<&ShapeModule::radiusThickness>("radiusThickness")
        .Variable<&ShapeModule::angle>("angle")
        .Variable<&ShapeModule::arc>("arc")
        .Variable<&ShapeModule::position>("position")
        .Variable<&ShapeModule::rotation>("rotation")
        .Variable<&ShapeModule::scale>("scale");

    // The force has one field per axis instead of a vector, so a script can change one axis and
    // leave the other two alone.
    Class<ForceOverLifetimeModule, ParticleModule>(module, "ForceOverLifetimeModule")
        .Variable<&ForceOverLifetimeModule::x>("x")
        .Variable<&ForceOverLifetimeModule::y>("y")
        .Variable<&ForceOverLifetimeModule::z>("z")
        .Variable<&ForceOverLifetimeModule::space>("space");

    Class<ColorOverLifetimeModule, ParticleModule>(module, "ColorOverLifetimeModule")
        .Variable<&ColorOverLifetimeModule::color>("color");

    Class<SizeOverLifetimeModule, ParticleModule>(module, "SizeOverLifetimeModule")
        .Variable<&SizeOverLifetimeModule::size>("size");

    // These settings belong to the trails of a particle system. TrailRenderer, registered in
    // BindStrips, is a separate component with its own time and minVertexDistance, and changing
    // one does not touch the other.
    Class<TrailModule, ParticleModule>(module, "TrailModule")
        .Variable<&TrailModule::ratio>("ratio")
        .Variable<&TrailModule::lifetime>("lifetime")
        .Variable<&TrailModule::minVertexDistance>("minVertexDistance")
        .Variable<&TrailModule::widthOverTrail>("widthOverTrail")
        .Variable<&TrailModule::colorOverTrail>("colorOverTrail");
}

/// The module itself and not a copy, so that `system.main.loop = false` has its effect.
template <auto Member>
auto& ModuleOf(ParticleSystem& system) {
    // The member is a template argument, so each module gets a getter of its own without a
    // hand-written function. The reference points into the system and is valid only as long as the
    // system exists.
    return system.*Member;
}

// The playback state, from isPlaying to particleCount, has getters only; a script changes it
// through functions such as Play, Stop and Emit. Writing randomSeed assigns that one field and
// leaves useAutoRandomSeed as it was. The modules are bound with a getter alone too: a script
// changes the fields of system.main and does not assign a new main.
void BindSystem(Module& module) {
    Class<ParticleSystem, Behaviour>(module, "ParticleSystem")
        .Function<&ParticleSystem::Play>("Play")
        .Function<&ParticleSystem::Pause>("Pause")
        .Function<&ParticleSystem::Stop>("Stop")
        .Function<&ParticleSystem::Clear>("Clear")
        .Function<&ParticleSystem::Advance>("Advance")
        .Function<&ParticleSystem::Restart>("Restart", Defaults(0.0f))
        .Function<&ParticleSystem::Emit>("Emit")
        .Variable<&ParticleSystem::IsPlaying>("isPlaying")
        .Variable<&ParticleSystem::IsPaused>("isPaused")
        .Variable<&ParticleSystem::IsEmitting>("isEmitting")
        .Variable<&ParticleSystem::CycleTime>("time")
        .Variable<&ParticleSystem::ParticleCount>("particleCount")
        .Variable(
            "randomSeed", [](ParticleSystem& self) { return self.randomSeed; },
            [](ParticleSystem& self, std::uint32_t seed) { self.randomSeed = seed; })
        .Variable(
            "useAutoRandomSeed", [](ParticleSystem& self) { return self.useAutoRandomSeed; },
            [](ParticleSystem& self, bool use) { self.useAutoRandomSeed = use; })
        .Variable("main", ModuleOf<&ParticleSystem::main>)
        .Variable("emission", ModuleOf<&ParticleSystem::emission>)
        .Variable("shape", ModuleOf<&ParticleSystem::shape>)
        .Variable("forceOverLifetime", ModuleOf<&ParticleSystem::forceOverLifetime>)
        .Variable("colorOverLifetime", ModuleOf<&ParticleSystem::colorOverLifetime>)
        .Variable("sizeOverLifetime", ModuleOf<&ParticleSystem::sizeOverLifetime>)
        .Variable("trails", ModuleOf<&ParticleSystem::trails>);

    // The render mode sits on the renderer, a class of its own, and not on a module of the system.
    Class<ParticleSystemRenderer, Renderer>(module, "ParticleSystemRenderer")
        .Variable<&ParticleSystemRenderer::renderMode>("renderMode");
}

// Width and colour at both ends live in StripRenderer, so lines and trails share them and it has
// to be registered before either.
void BindStrips(Module& module) {
    Class<StripRenderer, Renderer>(module, "StripRenderer")
        .Variable<&StripRenderer::startWidth>("startWidth")
        .Variable<&StripRenderer::endWidth>("endWidth")
        .Variable<&StripRenderer::startColor>("startColor")
        .Variable<&StripRenderer::endColor>("endColor");

    // Scripts can change a line's points one at a time by SetPosition, resize the line through
    // positionCount, or work with the whole list in positions.
    Class<LineRenderer, StripRenderer>(module, "LineRenderer")
        .Function<&LineRenderer::GetPosition>("GetPosition")
        .Function<&LineRenderer::SetPosition>("SetPosition")
        .Variable<&LineRenderer::PositionCount, &LineRenderer::SetPositionCount>("positionCount")
        .Variable<&LineRenderer::positions>("positions")
        .Variable<&LineRenderer::useWorldSpace>("useWorldSpace");

    // Unlike a line's, a trail's positionCount is read-only, and single points are not offered;
    // Clear is the function here that acts on them.
    Class<TrailRenderer, StripRenderer>(module, "TrailRenderer")
        .Function<&TrailRenderer::Clear>("Clear")
        .Variable<&TrailRenderer::PositionCount>("positionCount")
        .Variable<&TrailRenderer::time>("time")
        .Variable<&TrailRenderer::minVertexDistance>("minVertexDistance");
}

// Values come first because the modules use them in their fields, and the modules come before the
// system whose properties return them.
void Bind(Module& module) {
    BindValues(module);
    BindModules(module);
    BindSystem(module);
    BindStrips(module);
}

// Uses the same module name as the scene object bindings, so the particle types appear to scripts
// beside Behaviour.
const Bindings bindings("Engine", Bind);

} // namespace
} // namespace Game
