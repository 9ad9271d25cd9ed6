/*
 * Fills two particle systems with the same number of particles, one with a basic set of modules
 * and one with many more on top, and sets the cost of a step of the second against a step of the
 * first. Both are configured, restarted and advanced to a steady state before anything is
 * measured, so the figures cover stepping and not filling. The fuller system is then held to no
 * allocations at all in a step. Everything runs between the start and the shutdown of the engine,
 * since the systems live on scene objects.
 */
#include "engine/host/Application.h"
#include "engine/particles/ParticleSystem.h"
#include "support/Report.h"
#include "support/TempFolder.h"

using namespace Engine;

namespace {

constexpr int kParticles = 10'000;

/// Ten thousand long-lived particles with the modules that every system had before the records.
void SetUpFirstModules(ParticleSystem& system) {
    system.useAutoRandomSeed = false;
    system.main.maxParticles = kParticles;
    // At 0.02 seconds a step it takes 50,000 steps to reach this age, while the warm-up is 150
    // steps, or 3 seconds. The particle count therefore stays level instead of falling as
    // particles die.
    system.main.startLifetime = 1000;
    system.main.startSpeed = MinMaxCurve(1, 3);
    system.emission.enabled = true;
    // The burst asks for exactly the number that maxParticles allows, so it alone can fill the
    // system. Changing one without the other would trip the count check in main.
    system.emission.bursts = {Burst{0, static_cast<float>(kParticles), 1, 0.01f, 1}};
    system.shape.enabled = true;
    system.shape.shapeType = ShapeType::Sphere;
    system.forceOverLifetime.enabled = true;
    // A force that changes sign keeps the speeds, and so the trails' lengths, steady.
    system.forceOverLifetime.x = MinMaxCurve(-0.5f, 0.5f);
    system.colorOverLifetime.enabled = true;
    system.colorOverLifetime.color = MinMaxGradient(Color(1, 1, 1, 1), Color(1, 0, 0, 0));
    system.sizeOverLifetime.enabled = true;
    system.sizeOverLifetime.size = MinMaxCurve(Curve::Linear(0, 1, 1, 0.5f));
    system.trails.enabled = true;
    system.trails.ratio = 0.1f;
    // Short trails of few marks, whose memory a steady system reuses.
    system.trails.lifetime = 0.001f;
    system.trails.minVertexDistance = 5;
}

/// Every module that draws here, beside those.
void SetUpEveryModule(ParticleSystem& system, const Handle<Transform>& plane) {
    system.velocityOverLifetime.enabled = true;
    system.velocityOverLifetime.orbitalY = 0.5f;
    system.velocityOverLifetime.radial = 0.1f;
    system.limitVelocityOverLifetime.enabled = true;
    system.limitVelocityOverLifetime.limit = 4;
    system.limitVelocityOverLifetime.drag = 0.1f;
    system.inheritVelocity.enabled = true;
    system.inheritVelocity.mode = InheritVelocityMode::Current;
    system.inheritVelocity.curve = 0.5f;
    system.lifetimeByEmitterSpeed.enabled = true;
    system.colorBySpeed.enabled = true;
    system.sizeBySpeed.enabled = true;
    system.rotationOverLifetime.enabled = true;
    system.rotationBySpeed.enabled = true;
    system.noise.enabled = true;
    system.noise.strength = 0.5f;
    system.collision.enabled = true;
    system.collision.planes = {plane};
    system.textureSheetAnimation.enabled = true;
    system.textureSheetAnimation.numTilesX = system.textureSheetAnimation.numTilesY = 4;
    system.customData.enabled = true;
    system.customData.custom1.mode = CustomDataMode::Vector;
    system.customData.custom1.x = 1;
}

// The modules are set before Restart, so that the burst is emitted under them. The floor is
// created in both cases but handed over only with every module, which keeps the two scenes alike.
// At a start speed of at most 3, the 3 seconds of warm-up carry a particle about 9 units, well
// short of the floor at -50.
Handle<ParticleSystem> Filled(bool everyModule) {
    const auto object = SceneObject::Create(everyModule ? "Every" : "First");
    const auto plane = SceneObject::Create("Floor");
    plane->GetTransform().SetPosition({0, -50, 0});
    const auto system = object->AddComponent<ParticleSystem>();
    SetUpFirstModules(*system);
    if (everyModule)
        SetUpEveryModule(*system, plane->GetTransform());
    // Long enough for the trails to reach their length, so that the steps measured reuse their memory.
    system->Restart(0.02f);
    for (int step = 0; step < 150; ++step)
        system->Advance(0.02f);
    return system;
}

} // namespace

int main() {
    const Testing::TempFolder package, data;
    Application::Start({package.Path(), data.Path()});
    const auto first = Filled(false);
    const auto every = Filled(true);
    // The two steps are comparable only with equal particle counts, so a system that is not full
    // ends the run here instead of giving a flattering ratio.
    if (first->ParticleCount() != kParticles || every->ParticleCount() != kParticles)
        throw std::runtime_error("the systems did not fill");

    // The returned closure holds a reference to the system and not a handle, so the system must
    // outlive it. The handles above stay in scope until the end of main.
    const auto step = [](ParticleSystem& system) { return [&system] { system.Advance(0.02f); }; };
    Bench::AtMostInTurns(3, "Stepping 10,000 particles with every drawable module, against the first seven",
                         step(*every), step(*first));
    Bench::Limit(0, "Stepping 10,000 particles with every drawable module",
                 static_cast<double>(Bench::AllocationsIn(step(*every))), "allocations");
    Application::Shutdown();
}
