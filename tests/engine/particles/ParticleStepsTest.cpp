#include "engine/particles/ParticleSystem.h"
#include "support/Paths.h"
#include "support/engine/EngineTest.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Engine {
namespace {

using namespace Testing;

/// Every tenth particle of the system below after each twenty-fifth step, as the simulation gave them
/// before its particles were laid out by field. Set TIDEWAKE_WRITE_STEPS to write it anew.
const char* const kExpected = "tests/engine/particles/every-module-steps.txt";
/// Of a value's size, and at least this much absolutely: float rounding, not a change of behaviour.
constexpr float kTolerance = 1e-3f;

/// A thousand particles with every module that moves or draws them, curves and chances where a module
/// takes them, a plane that they meet and deaths and births on the way.
void SetUpEveryModule(ParticleSystem& system, const Handle<Transform>& plane) {
    system.useAutoRandomSeed = false;
    system.randomSeed = 7;
    system.main.maxParticles = 1000;
    system.main.startLifetime = MinMaxCurve(1, 4);
    system.main.startSpeed = MinMaxCurve(1, 3);
    system.main.startSize = MinMaxCurve(0.2f, 0.6f);
    system.main.startRotation = MinMaxCurve(0, 90);
    system.main.gravityModifier = 0.3f;
    system.main.flipRotation = 0.5f;
    system.main.startColor = MinMaxGradient(Color(1, 0.5f, 0, 1), Color(0, 0.5f, 1, 1));
    system.main.simulationSpace = SimulationSpace::World;
    system.emission.enabled = true;
    system.emission.rateOverTime = 200;
    system.emission.bursts = {Burst{0, 900, 1, 0.01f, 1}};
    system.shape.enabled = true;
    system.shape.shapeType = ShapeType::Sphere;
    system.forceOverLifetime.enabled = true;
    system.forceOverLifetime.x = MinMaxCurve(-0.5f, 0.5f);
    system.forceOverLifetime.y = MinMaxCurve(Curve::Linear(0, 1, 1, -1));
    system.colorOverLifetime.enabled = true;
    system.colorOverLifetime.color = MinMaxGradient(Color(1, 1, 1, 1), Color(1, 0, 0, 0));
    system.sizeOverLifetime.enabled = true;
    system.sizeOverLifetime.size = MinMaxCurve(Curve::Linear(0, 1, 1, 0.5f));
    system.trails.enabled = true;
    system.trails.ratio = 0.3f;
    system.trails.lifetime = 0.2f;
    system.velocityOverLifetime.enabled = true;
    system.velocityOverLifetime.x = MinMaxCurve(-0.2f, 0.2f);
    system.velocityOverLifetime.orbitalY = 0.5f;
    system.velocityOverLifetime.radial = 0.1f;
    system.velocityOverLifetime.speedModifier = MinMaxCurve(Curve::Linear(0, 1, 1, 0.8f));
    system.limitVelocityOverLifetime.enabled = true;
    system.limitVelocityOverLifetime.limit = MinMaxCurve(2, 4);
    system.limitVelocityOverLifetime.dampen = 0.3f;
    system.limitVelocityOverLifetime.drag = 0.1f;
    system.inheritVelocity.enabled = true;
    system.inheritVelocity.mode = InheritVelocityMode::Current;
    system.inheritVelocity.curve = 0.5f;
    system.lifetimeByEmitterSpeed.enabled = true;
    system.colorBySpeed.enabled = true;
    system.colorBySpeed.color = MinMaxGradient(Color(0, 0, 0, 1), Color(1, 1, 1, 1));
    system.colorBySpeed.range = {0, 4};
    system.sizeBySpeed.enabled = true;
    system.sizeBySpeed.size = MinMaxCurve(Curve::Linear(0, 0.5f, 1, 1));
    system.sizeBySpeed.range = {0, 4};
    system.rotationOverLifetime.enabled = true;
    system.rotationOverLifetime.z = MinMaxCurve(-45, 45);
    system.rotationBySpeed.enabled = true;
    system.rotationBySpeed.z = MinMaxCurve(Curve::Linear(0, 0, 1, 30));
    system.rotationBySpeed.range = {0, 4};
    system.noise.enabled = true;
    system.noise.strength = MinMaxCurve(0.2f, 0.6f);
    system.noise.octaveCount = 2;
    system.noise.scrollSpeed = 0.5f;
    system.noise.rotationAmount = 10;
    system.noise.sizeAmount = 0.2f;
    system.collision.enabled = true;
    system.collision.planes = {plane};
    system.collision.bounce = 0.5f;
    system.collision.dampen = 0.2f;
    system.collision.lifetimeLoss = 0.1f;
    system.textureSheetAnimation.enabled = true;
    system.textureSheetAnimation.numTilesX = system.textureSheetAnimation.numTilesY = 4;
    system.customData.enabled = true;
    system.customData.custom1.mode = CustomDataMode::Vector;
    system.customData.custom1.x = MinMaxCurve(Curve::Linear(0, 0, 1, 2));
}

/// What a particle shows and how it flies, as one line of numbers.
std::vector<float> Values(const ParticleSystem& system, const Particle& particle) {
    const Color color = system.ColorOf(particle);
    const Rect tile = system.TileOf(particle);
    return {particle.position.x,
            particle.position.y,
            particle.position.z,
            particle.velocity.x,
            particle.velocity.y,
            particle.velocity.z,
            particle.age,
            particle.lifetime,
            particle.rotation,
            system.SizeOf(particle),
            color.r,
            color.g,
            color.b,
            color.a,
            tile.x,
            tile.y,
            system.CustomDataOf(particle, 0).x,
            static_cast<float>(particle.trail.Marks().size())};
}

class ParticleSteps : public EngineTest {};

TEST_F(ParticleSteps, StayWhatTheyWereWithEveryModule) {
    const auto plane = SceneObject::Create("Floor");
    plane->GetTransform().SetPosition({0, -1.5f, 0});
    const auto object = SceneObject::Create("Every");
    const auto system = object->AddComponent<ParticleSystem>();
    SetUpEveryModule(*system, plane->GetTransform());

    std::vector<std::vector<float>> seen;
    system->Restart();
    for (int step = 1; step <= 100; ++step) {
        // A moving emitter, for the inherited velocity and the lifetime by its speed.
        object->GetTransform().SetPosition({step * 0.01f, 0, 0});
        system->Advance(0.02f);
        if (step % 25 != 0)
            continue;
        seen.push_back({static_cast<float>(step), static_cast<float>(system->ParticleCount())});
        for (std::size_t index = 0; index < system->Particles().size(); index += 10)
            seen.push_back(Values(*system, system->Particles()[index]));
    }

    const auto path = SourcePath(kExpected);
    if (std::getenv("TIDEWAKE_WRITE_STEPS")) {
        std::ofstream out(path);
        out.precision(9);
        for (const auto& line : seen) {
            for (float value : line)
                out << value << ' ';
            out << '\n';
        }
        // Then read back below, which checks what was written.
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::vector<std::vector<float>> expected;
    for (std::string line; std::getline(in, line);) {
        std::istringstream numbers(line);
        expected.emplace_back(std::istream_iterator<float>(numbers), std::istream_iterator<float>());
    }
    ASSERT_EQ(seen.size(), expected.size());
    int differing = 0;
    for (std::size_t line = 0; line < seen.size(); ++line) {
        ASSERT_EQ(seen[line].size(), expected[line].size()) << "line " << line;
        for (std::size_t at = 0; at < seen[line].size(); ++at) {
            const float want = expected[line][at], got = seen[line][at];
            if (std::abs(got - want) > kTolerance * std::max(1.0f, std::abs(want)) && ++differing <= 10)
                ADD_FAILURE() << "line " << line << ", value " << at << ": " << got << " for " << want;
        }
    }
    EXPECT_EQ(differing, 0);
}

// A module whose numbers are constant is read once for a step; as ranges with equal ends, it is read for
// each particle. Both must move the particles alike.
TEST_F(ParticleSteps, MoveAlikeWhetherTheirModulesAreConstantOrRangesOfOneValue) {
    const auto plane = SceneObject::Create("Floor");
    plane->GetTransform().SetPosition({0, -1.5f, 0});
    const auto make = [&](bool ranges) {
        const auto value = [&](float number) {
            return ranges ? MinMaxCurve(number, number) : MinMaxCurve(number);
        };
        const auto system = SceneObject::Create("System")->AddComponent<ParticleSystem>();
        SetUpEveryModule(*system, plane->GetTransform());
        system->forceOverLifetime.x = value(0.3f);
        system->forceOverLifetime.y = value(-0.2f);
        system->inheritVelocity.curve = value(0.5f);
        system->rotationOverLifetime.z = value(20);
        system->rotationBySpeed.z = value(-5);
        system->noise.strength = value(0.4f);
        system->noise.scrollSpeed = value(0.5f);
        system->noise.rotationAmount = value(10);
        system->noise.sizeAmount = value(0.2f);
        system->noise.positionAmount = value(0.8f);
        system->limitVelocityOverLifetime.limit = value(3);
        system->velocityOverLifetime.x = value(-0.2f);
        system->velocityOverLifetime.orbitalY = value(0.5f);
        system->velocityOverLifetime.radial = value(0.1f);
        system->velocityOverLifetime.speedModifier = value(0.9f);
        system->Restart();
        return system;
    };
    const auto constant = make(false), ranges = make(true);
    for (int step = 1; step <= 50; ++step) {
        constant->Advance(0.02f);
        ranges->Advance(0.02f);
    }
    ASSERT_EQ(constant->ParticleCount(), ranges->ParticleCount());
    for (std::size_t index = 0; index < constant->Particles().size(); ++index) {
        ASSERT_EQ(Values(*constant, constant->Particles()[index]),
                  Values(*ranges, ranges->Particles()[index]))
            << "particle " << index;
    }
}

// The drag and the collisions read the particles' sizes, which a pass works out for a size over lifetime of
// two keys and a size by speed of one constant, and which other curves, and ages outside the keys, give one
// particle at a time. Both must size the particles alike.
TEST_F(ParticleSteps, SizeAlikeWhetherWorkedForAllOrOneAtATime) {
    const auto plane = SceneObject::Create("Floor");
    plane->GetTransform().SetPosition({0, -1.5f, 0});
    const auto make = [&](bool oneAtATime) {
        const auto system = SceneObject::Create("System")->AddComponent<ParticleSystem>();
        SetUpEveryModule(*system, plane->GetTransform());
        system->limitVelocityOverLifetime.limit = 3;
        system->sizeOverLifetime.size = MinMaxCurve(Curve::Linear(0.2f, 1, 0.8f, 0.5f));
        // The same size of 1 at every speed, as a curve or as a constant.
        system->sizeBySpeed.size = oneAtATime ? MinMaxCurve(Curve::Linear(0, 1, 1, 1)) : MinMaxCurve(1);
        system->Restart();
        return system;
    };
    const auto forAll = make(false), oneAtATime = make(true);
    for (int step = 1; step <= 50; ++step) {
        forAll->Advance(0.02f);
        oneAtATime->Advance(0.02f);
    }
    ASSERT_EQ(forAll->ParticleCount(), oneAtATime->ParticleCount());
    for (std::size_t index = 0; index < forAll->Particles().size(); ++index) {
        const auto want = Values(*oneAtATime, oneAtATime->Particles()[index]);
        const auto got = Values(*forAll, forAll->Particles()[index]);
        for (std::size_t at = 0; at < want.size(); ++at)
            ASSERT_NEAR(got[at], want[at], kTolerance * std::max(1.0f, std::abs(want[at])))
                << "particle " << index << ", value " << at;
    }
}

} // namespace
} // namespace Engine
