/*
 * Runs particle systems, lines and trails inside a small engine scene and checks where particles
 * are, how many live and what is drawn. Most effects are written as JSON to a prefab file, loaded
 * and instantiated, so the reading of settings is under test as well. A test then either drives a
 * system by hand with Restart and Advance, or lets the scene's frames drive it through Step. A
 * frame lasts 0.02 seconds, which the expected counts rely on. The drawing tests put one world
 * unit on one pixel, so expected pixels follow from positions and sizes.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/canvas/RectTransform.h"
#include "engine/particles/strips/LineRenderer.h"
#include "engine/particles/strips/TrailRenderer.h"
#include "support/engine/RenderTest.h"

#include <fstream>

namespace Engine {
namespace {

using namespace Testing;

// Spawn takes the JSON of a whole component list, and System wraps the fields of one particle
// system and its renderer around it. Tests that expect loading to fail use Spawn, whose result may
// be null.
class Particles : public RenderTest {
protected:
    /// Through a file and a copy, as the game gets them.
    Handle<SceneObject> Spawn(const std::string& components) {
        // A number in the name gives each spawn of a test its own file, so a later effect doesn't
        // overwrite an earlier one.
        const std::string name = "Effect" + std::to_string(++m_files);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the load below reads it.
        std::ofstream(m_package.Path() / (name + ".prefab")) << R"({"components": [)" << components << "]}";
        const auto source = Resources::Load<Template>(name);
        return source ? Instantiate(source->Root()) : nullptr;
    }

    // The fields are JSON members without their braces, and the renderer's fields must begin with
    // a comma because they follow its type. The fields must load, as the spawned object is used at
    // once.
    Handle<ParticleSystem> System(const std::string& fields, const std::string& rendererFields = "") {
        return Spawn(R"({"type": "ParticleSystem", )" + fields + R"(}, {"type": "ParticleSystemRenderer")" +
                     rendererFields + "}")
            ->GetComponent<ParticleSystem>();
    }

private:
    // The framework makes a new fixture for each test, so the count begins again at zero.
    int m_files = 0;
};

TEST_F(Particles, EmitTheSameHoweverTimeIsCut) {
    // The run of 2.55 seconds ends between two births at a rate of 10, so rounding can't shift a
    // count. Births at 0.1, 0.2 and on to 2.5 make 25. A delay of 1 leaves 1.55 seconds and 15
    // births, a lifetime of 1 leaves just the last 10, and a prewarmed cycle of 1 second adds 10
    // to make 35. Bursts at 0, 1 and 2 seconds give 3 * 4 = 12, and a cycle count of 0 repeats
    // without end, here at 0, 0.5 and on to 2.5.
    const struct {
        std::string fields;
        int expected;
    } cases[] = {
        {R"("emission": {"rateOverTime": 10})", 25},
        {R"("emission": {"rateOverTime": 10, "enabled": false})", 0},
        {R"("emission": {"rateOverTime": 10}, "main": {"startDelay": 1})", 15},
        {R"("emission": {"rateOverTime": 10}, "main": {"startLifetime": 1})", 10},
        {R"("emission": {"rateOverTime": 10}, "main": {"duration": 1.25, "loop": false})", 12},
        {R"("emission": {"rateOverTime": 10}, "main": {"duration": 1, "prewarm": true})", 35},
        {R"("emission": {"rateOverTime": 1e30}, "main": {"maxParticles": 7})", 7},
        {R"("emission": {"bursts": [{"count": 4}]}, "main": {"duration": 1})", 12},
        {R"("emission": {"bursts": [{"count": 4, "probability": 0}]})", 0},
        {R"("emission": {"bursts": [{"time": 1, "count": 2, "cycleCount": 3, "repeatInterval": 0.1}]})", 6},
        {R"("emission": {"bursts": [{"count": 1, "cycleCount": 0, "repeatInterval": 0.5}]})", 6},
    };
    for (const auto& [fields, expected] : cases) {
        const auto system = System(fields);
        // One step holds all the births at once, while 300 steps of 0.0085 seconds mostly hold
        // none, so fractions of a birth must carry over from step to step.
        for (int steps : {1, 7, 300}) {
            system->Restart();
            for (int step = 0; step < steps; ++step)
                system->Advance(2.55f / steps);
            EXPECT_EQ(system->ParticleCount(), expected) << fields << " in " << steps;
        }
    }
}

TEST_F(Particles, FlyUnderGravityAndForceInEitherSpace) {
    for (std::string space : {"Local", "World"}) {
        const auto system = System(R"("emission": {"bursts": [{"count": 1}]}, "forceOverLifetime": {"z": 2},
            "main": {"startSpeed": 3, "gravityModifier": 1, "simulationSpace": ")" +
                                   space + "\"}");
        Transform& transform = system->GetTransform();
        transform.SetPosition({10, 0, 0});
        transform.SetEulerAngles({0, 90, 0});
        system->Restart(2);
        // Moving the emitter after the flight tells the spaces apart: local particles go along to
        // z = 5, world particles stay at z = 0.
        transform.SetPosition({10, 0, 5});
        // No time passes in this step, so the particles don't fly on.
        system->Advance(0);

        const Vector3 position = system->Particles().at(0).position;
        // Local positions are relative to the emitter and must be carried into the world before
        // they are compared.
        const Vector3 world = space == "Local" ? transform.TransformPoint(position) : position;
        const Vector3 expected(10 + 3 * 2 + 4, -19.62f, space == "Local" ? 5 : 0);
        EXPECT_LT(Vector3::Distance(world, expected), 1e-3f) << space;
    }
}

// A system keeps hold of its transform between steps, and must let go of one that another takes the place of.
TEST_F(Particles, EmitFromATransformThatTakesThePlaceOfTheirObjects) {
    const auto system = System(
        R"("emission": {"bursts": [{"count": 1}]}, "main": {"startSpeed": 0, "simulationSpace": "World"})");
    // This step lets the system take hold of the first transform, so that the restart below has an
    // old one to let go of.
    system->Advance(0.02f);
    UI::RectTransform::Of(system->Owner()).SetPosition({5, 0, 0});
    system->Restart(0.02f);
    ASSERT_EQ(system->ParticleCount(), 1);
    EXPECT_NEAR(system->Particles()[0].position.x, 5, 1e-4f);
}

TEST_F(Particles, AreSpreadAlongTheEmittersWay) {
    const auto system = System(
        R"("emission": {"rateOverDistance": 1}, "main": {"startSpeed": 0, "simulationSpace": "World"})");
    // Restarting before the move makes the way begin at the origin.
    system->Restart();
    system->GetTransform().SetPosition({4.5f, 0, 0});
    // The whole way of 4.5 units falls into one step. The four births must lie at 1, 2, 3 and 4
    // along it and not together at its end; the last half unit is too short for another.
    system->Advance(0.02f);
    ASSERT_EQ(system->ParticleCount(), 4);
    for (int index = 0; index < 4; ++index)
        EXPECT_NEAR(system->Particles()[index].position.x, index + 1, 1e-4f);
}

TEST_F(Particles, StartWithinTheirShape) {
    // Each case pairs a shape with a test of one particle's start position and velocity. The speed
    // is 1, so the velocity is also the unit direction: on a sphere's surface of radius 2 the
    // position must be twice the velocity. The cone's pitch of -90 turns its forward axis up,
    // which is why its directions are measured from up.
    const std::pair<std::string, bool (*)(Vector3, Vector3)> cases[] = {
        {R"("shapeType": "Sphere", "radius": 2, "radiusThickness": 0)",
         [](Vector3 at, Vector3 way) { return Vector3::Distance(at, way * 2) < 1e-3f; }},
        {R"("shapeType": "Hemisphere")",
         [](Vector3 at, Vector3) { return at.z >= 0 && at.Magnitude() <= 1; }},
        {R"("angle": 30, "rotation": [-90, 0, 0])",
         [](Vector3, Vector3 way) { return Vector3::Angle(way, Vector3::Up()) < 30.1f; }},
        {R"("shapeType": "Circle", "arc": 90)",
         [](Vector3 at, Vector3 way) { return at.x >= 0 && at.y >= 0 && std::abs(way.z) < 1e-4f; }},
        {R"("shapeType": "Box", "scale": [4, 0, 0], "position": [2, 1, 0])",
         [](Vector3 at, Vector3) { return at.x >= 0 && at.x <= 4 && at.y == 1; }},
        {R"("shapeType": "SphereShell", "radius": 2)",
         [](Vector3 at, Vector3) { return std::abs(at.Magnitude() - 2) < 1e-3f; }},
        {R"("shapeType": "CircleEdge", "radius": 3)",
         [](Vector3 at, Vector3) { return std::abs(at.Magnitude() - 3) < 1e-3f && at.z == 0; }},
        {R"("shapeType": "ConeVolume", "angle": 0, "radius": 0, "length": 2)",
         [](Vector3 at, Vector3) { return at.z >= 0 && at.z <= 2 && std::abs(at.x) < 1e-4f; }},
        {R"("shapeType": "BoxEdge")",
         [](Vector3 at, Vector3) {
             // The box reaches 0.5 from its centre on each axis, and a point on an edge has at
             // least two coordinates at that limit.
             return std::ranges::count_if(std::array{at.x, at.y, at.z},
                                          [](float c) { return std::abs(c) == 0.5f; }) >= 2;
         }},
        {R"("shapeType": "Donut", "radius": 2, "donutRadius": 0.5)",
         [](Vector3 at, Vector3) {
             // Flattening the position to z = 0 and scaling it to length 2 gives the nearest point
             // on the ring, from which the particle may lie no further than the tube's radius of
             // 0.5.
             return Vector3::Distance(at, Vector3(at.x, at.y, 0).Normalized() * 2) <= 0.5001f;
         }},
        {R"("shapeType": "Rectangle", "scale": [2, 4, 1])",
         [](Vector3 at, Vector3) { return at.z == 0 && std::abs(at.x) <= 1 && std::abs(at.y) <= 2; }},
        {R"("shapeType": "Circle", "arcMode": "BurstSpread", "arc": 180, "radiusThickness": 0)",
         [](Vector3 at, Vector3) { return at.y >= -1e-4f; }},
    };
    for (const auto& [shape, fits] : cases) {
        const auto system = System(R"("main": {"startSpeed": 1}, "shape": {)" + shape + "}");
        // The particles are emitted without any time passing, so they are still where the shape
        // put them.
        system->Emit(200);
        // The count is asserted first because the loop below would pass with no particles at all.
        ASSERT_EQ(system->ParticleCount(), 200);
        for (const Particle& particle : system->Particles())
            ASSERT_TRUE(fits(particle.position, particle.velocity)) << shape;
    }
}

TEST_F(Particles, SeekWithinTheirCycleWithoutBirths) {
    const auto system =
        System(R"("emission": {"rateOverTime": 10}, "main": {"duration": 2, "startDelay": 1})");
    system->SetCycleTime(1.5f);
    system->Advance(0.25f);
    EXPECT_FLOAT_EQ(system->CycleTime(), 1.75f) << "begins where it was put, without its delay";
    // The seeks below must leave this count as it is, whether they jump forwards or backwards.
    const int born = system->ParticleCount();
    // Times are clamped to the cycle of 2 seconds: 99 gives 2 and -3 gives 0. NaN gives 0 as well.
    for (const auto& [asked, expected] : {std::pair(0.5f, 0.5f), {99.0f, 2.0f}, {-3.0f, 0.0f}, {NAN, 0.0f}}) {
        system->SetCycleTime(asked);
        EXPECT_FLOAT_EQ(system->CycleTime(), expected) << asked;
        EXPECT_EQ(system->ParticleCount(), born);
    }
    system->SetCycleTime(1);
    system->Restart();
    EXPECT_FLOAT_EQ(system->CycleTime(), 0) << "a restart is from the beginning";
}

TEST_F(Particles, PlayByThemselvesUntilTheyAreHeld) {
    const auto system = System(R"("emission": {"rateOverTime": 10}, "main": {"startLifetime": 2})");
    // 53 frames are 1.06 seconds, enough for 10 births at 0.1 second intervals with room for
    // rounding.
    Step(53);
    EXPECT_EQ(system->ParticleCount(), 10);

    // Advancing by hand takes the system to 1.56 seconds, with 15 born, and also holds it: the 50
    // frames below add nothing, even after it was hidden and shown again.
    system->Advance(0.5f);
    system->Owner().SetActive(false);
    system->Owner().SetActive(true);
    Step(50);
    EXPECT_EQ(system->ParticleCount(), 15);

    // Stopping ends the births but not the particles. Frames move the system again from here, so
    // all 15 outlive the next frame and are gone after 100 more, as 2.02 seconds exceed their
    // lifetime of 2.
    system->Stop();
    Step();
    EXPECT_EQ(system->ParticleCount(), 15);
    Step(100);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(Particles, RefuseBadSettings) {
    // The cases are a range of three numbers, a shape type outside the enum, a gradient key
    // without a colour and a field that doesn't exist. Each must keep the object from being made
    // and leave an error in the log.
    for (std::string fields : {R"("main": {"startSize": [1, 2, 3]})", R"("shape": {"shapeType": 99})",
                               R"("main": {"startColor": [[0]]})", R"("emission": {"rate": 1})"}) {
        // Clearing the log each time keeps one case's error from passing for the next one's.
        m_log.Clear();
        EXPECT_FALSE(Spawn(R"({"type": "ParticleSystem", )" + fields + "}")) << fields;
        EXPECT_THAT(m_log.Errors(), testing::Not(testing::IsEmpty()));
    }
}

TEST_F(Particles, AreDrawnWithTheirPresentSizeColourAndTrail) {
    AddPixelCamera();
    const auto system = System(
        R"("emission": {"bursts": [{"count": 1}]}, "shape": {"angle": 0, "radius": 0, "rotation": [0, 90, 0]},
        "main": {"startLifetime": 2, "startSpeed": 32, "startSize": 10},
        "sizeOverLifetime": {"size": [[0, 1], [1, 3]]},
        "colorOverLifetime": {"color": [[0, "#FF0000"], [1, "#0000FF"]]},
        "trails": {"lifetime": 0.375, "widthOverTrail": 0.2})",
        R"(, "materials": ["builtin:Engine/Sprite", "builtin:Engine/Unlit"])");
    system->GetTransform().SetPosition({10, 32, 0});
    // After 1 second the particle is at x = 10 + 32 = 42, halfway through its life. Its size has
    // doubled to 20, so it covers x from 32 to 52 and y from 22 to 42, and its colour is midway
    // from red to blue.
    system->Restart(1);

    const Image picture = Picture();
    const Color purple(0.5f, 0, 0.5f);
    EXPECT_THAT(picture.At(50, 40), IsColor(purple));
    EXPECT_THAT(picture.At(53, 40), IsColor(kBlack));
    // The trail's lifetime is a share of the particle's: 0.375 * 2 = 0.75 seconds, or 24 units at
    // speed 32, so it reaches back to x = 18. Its width is 0.2 of the size, 4 units, so it covers
    // y from 30 to 34.
    EXPECT_THAT(picture.At(20, 32), IsColor(purple));
    EXPECT_THAT(picture.At(20, 36), IsColor(kBlack));
    EXPECT_THAT(picture.At(16, 32), IsColor(kBlack));
}

TEST_F(Particles, LinesTaperAndBlend) {
    AddPixelCamera();
    // The repeated point makes a segment of no length, which has no direction of its own and must
    // not break the strip or shift its taper.
    Spawn(R"({"type": "LineRenderer", "positions": [[0, 32, 0], [16, 32, 0], [16, 32, 0], [64, 32, 0]],
        "startWidth": 20, "endWidth": 0, "startColor": "#FF0000", "endColor": "#00FF00"})");
    const Image picture = Picture();
    // Halfway along the 64 units the width is 10, so the line reaches 5 to either side of y = 32:
    // 35 is inside and 38 is not. The colour is the even mix of both ends.
    EXPECT_THAT(picture.At(32, 35), IsColor({0.5f, 0.5f, 0}));
    EXPECT_THAT(picture.At(32, 38), IsColor(kBlack));
    EXPECT_THAT(picture.At(0, 40), IsColor(kRed));
}

TEST_F(Particles, TrailsFollowFadeAndCanBeHeld) {
    AddPixelCamera();
    const auto object = Spawn(R"({"type": "TrailRenderer", "time": 0.4, "startWidth": 4, "endWidth": 4})");
    // The object moves one unit a frame and ends at x = 60. A trail of 0.4 seconds is 20 frames
    // long, so it reaches back to about x = 40.
    for (float x = 0; x <= 60; ++x) {
        object->GetTransform().SetPosition({x, 32, 0});
        Step();
    }
    const auto trail = object->GetComponent<TrailRenderer>();
    // With an endless time the marks must not age. These 100 frames last 2 seconds and would
    // otherwise have used up the whole trail once the time is set back.
    trail->time = std::numeric_limits<float>::infinity();
    Step(100);
    trail->time = 0.4f;
    Step();
    EXPECT_THAT(Picture().At(43, 32), IsColor(kWhite));
    EXPECT_THAT(Picture().At(38, 32), IsColor(kBlack));
    // The object stands still, so after another 0.4 seconds even the marks nearest to it are gone.
    Step(20);
    EXPECT_THAT(Picture().At(58, 32), IsColor(kBlack));
}

TEST_F(Particles, MoveByTheVelocityModulesWithoutKeepingTheirVelocity) {
    const std::string still = R"("emission": {"rateOverTime": 0}, "main": {"startSpeed": 0},
        "shape": {"enabled": false}, )";
    // Each case gives the place after about one second. The orbital speed is in radians, so pi is
    // half a turn, from x = 1 to x = -1. A speed modifier of 0 holds the particle still in spite
    // of its velocity, and the limit brakes a speed of 10 to 2, leaving it at z = 2.
    const struct {
        std::string modules;
        Vector3 start, expected;
    } cases[] = {
        {R"("velocityOverLifetime": {"x": 2})", {}, {2, 0, 0}},
        {R"("velocityOverLifetime": {"radial": 1})", {1, 0, 0}, {2, 0, 0}},
        {R"("velocityOverLifetime": {"orbitalZ": 3.14159265})", {1, 0, 0}, {-1, 0, 0}},
        {R"("velocityOverLifetime": {"x": 2, "speedModifier": 0})", {}, {}},
        {R"("main": {"startSpeed": 10}, "limitVelocityOverLifetime": {"limit": 2})", {}, {0, 0, 2}},
    };
    for (const auto& [modules, start, expected] : cases) {
        const auto system = System(still + modules);
        system->GetTransform().SetPosition({});
        system->Restart(0);
        // One particle where the case starts it, as a sub-emitter's would be, and braked by a limit.
        system->EmitFrom({.position = start}, 0);
        // Even at a speed of 10 this first step covers just 0.001 units, far below the tolerance
        // of 0.1.
        system->Advance(1e-4f);
        ASSERT_EQ(system->ParticleCount(), 1) << modules;
        system->Advance(1);
        EXPECT_LT(Vector3::Distance(system->Particles()[0].position, expected), 0.1f)
            << modules << ": " << system->Particles()[0].position.x << ", "
            << system->Particles()[0].position.z;
    }
}

TEST_F(Particles, InheritTheEmittersVelocityInTheWorld) {
    const auto system = System(R"("emission": {"rateOverTime": 50}, "shape": {"enabled": false},
        "main": {"startSpeed": 0, "simulationSpace": "World"}, "inheritVelocity": {"curve": 1})");
    system->Restart();
    // The emitter moves 0.1 units in 0.02 seconds, a speed of 5. The particles have no speed of
    // their own, so all of theirs is inherited.
    for (int step = 1; step <= 10; ++step) {
        system->GetTransform().SetPosition({step * 0.1f, 0, 0});
        system->Advance(0.02f);
    }
    ASSERT_GT(system->ParticleCount(), 0);
    for (const Particle& particle : system->Particles())
        EXPECT_NEAR(particle.velocity.x, 5, 1e-3f);
}

TEST_F(Particles, StayAbovePlanesAndDieThere) {
    // An empty component list gives a bare object, whose transform alone serves as the plane.
    const auto plane = Spawn("");
    plane->GetTransform().SetPosition({0, -1, 0});
    const std::string falling =
        R"("emission": {"rateOverTime": 200}, "shape": {"shapeType": "Box", "scale": [4, 0, 4]},
        "main": {"startSpeed": 0, "gravityModifier": 1, "startSize": 0.2, "startLifetime": 3, "simulationSpace": "World"},
        "collision": )";
    // The second value says whether more than 100 particles remain after 4 seconds. Bouncing ones
    // live their full 3 seconds. With a kill speed of 0 they die on touching the plane, after
    // falling 0.9 units in about 0.43 seconds, so at 200 births a second only about 86 are in the
    // air.
    for (const auto& [settings, survivors] :
         {std::pair{R"({"bounce": 0.5})", true}, {R"({"maxKillSpeed": 0})", false}}) {
        const auto system = Spawn(R"({"type": "ParticleSystem", )" + falling + settings + "}");
        ASSERT_TRUE(system);
        const auto particles = system->GetComponent<ParticleSystem>();
        particles->collision.planes = {plane->GetTransform()};
        particles->Restart();
        float lowest = 0;
        for (int step = 0; step < 200; ++step) {
            particles->Advance(0.02f);
            for (const Particle& particle : particles->Particles())
                lowest = std::min(lowest, particle.position.y);
        }
        // A particle of size 0.2 touches the plane with its edge, so its centre must stay 0.1
        // above y = -1.
        EXPECT_GE(lowest, -1 + 0.1f - 1e-4f) << settings;
        EXPECT_EQ(particles->ParticleCount() > 100, survivors) << settings;
    }
}

TEST_F(Particles, GiveTheirSubEmittersTheirBirthsAndDeaths) {
    // The child's own emission is off, yet its burst still says how many particles it gives for
    // each event: 3 parents times 2 make 6.
    const auto child = System(R"("emission": {"enabled": false, "bursts": [{"count": 2}]},
        "main": {"startSpeed": 0, "playOnAwake": false, "simulationSpace": "World"})");
    for (auto [type, expected] : {std::pair{SubEmitterType::Birth, 6}, {SubEmitterType::Death, 6}}) {
        // The child serves both rounds, so the first round's particles must be cleared before the
        // second is counted.
        child->Clear();
        const auto parent =
            System(R"("emission": {"bursts": [{"count": 3}]}, "main": {"startLifetime": 0.5})");
        parent->subEmitters.enabled = true;
        parent->subEmitters.emitters = {{child, type, InheritColor, 1}};
        parent->GetTransform().SetPosition({7, 0, 0});
        // The parents are born in this call and die at 0.5 seconds, within the next one, so the
        // two calls cover both kinds of event.
        parent->Restart(0.25f);
        parent->Advance(0.5f);
        EXPECT_EQ(child->ParticleCount(), expected);
        // The child itself was not moved, so an x above 6 shows that its particles start at the
        // parent's and not at its own place.
        for (const Particle& particle : child->Particles())
            EXPECT_GT(particle.position.x, 6);

        // Hiding the child must also drop the particles it already has, or the count below would
        // not be 0.
        child->Owner().SetActive(false);
        parent->Restart(0.25f);
        parent->Advance(0.5f);
        EXPECT_EQ(child->ParticleCount(), 0) << "a hidden sub-emitter takes nothing";
        child->Owner().SetActive(true);
    }
}

TEST_F(Particles, GiveASubEmitterNoMoreThanItHasRoomForHoweverLargeItsBursts) {
    const auto child =
        System(R"("emission": {"enabled": false}, "main": {"maxParticles": 50, "playOnAwake": false})");
    // A script may set any counts; two large bursts together must not wrap round to nothing.
    for (const float count : {1.5e9f, static_cast<float>(std::numeric_limits<std::int32_t>::max())}) {
        child->Clear();
        Burst large;
        large.count = count;
        // Two bursts of 1.5e9 add up to more than a 32-bit signed integer holds. The largest such
        // integer becomes 2^31 as a float, and twice that is 2^32, which is 0 in 32 bits. Either
        // way the child must fill up to its 50.
        child->emission.bursts = {large, large};
        const auto parent =
            System(R"("emission": {"bursts": [{"count": 3}]}, "main": {"startLifetime": 0.5})");
        parent->subEmitters.enabled = true;
        parent->subEmitters.emitters = {{child, SubEmitterType::Death, 0, 1}};
        parent->Restart(0.25f);
        parent->Advance(0.5f);
        EXPECT_EQ(child->ParticleCount(), 50) << count;
    }
}

// Two ring buffers, each the other's sub-emitter at every birth, once doubled their births on every round. A
// third system on each counts the births that it reports, one particle each.
TEST_F(Particles, SystemsThatEmitIntoEachOtherReportABoundedNumberOfBirths) {
    const struct {
        std::string ring;
        int most, burst, hiddenFrames;
    } cases[] = {{"PauseUntilReplaced", 100, 2, 0}, {"LoopUntilReplaced", 200, 5, 300}};
    for (const auto& [ring, most, burst, hiddenFrames] : cases) {
        const std::string main = R"("maxParticles": )" + std::to_string(most) + R"(, "ringBufferMode": ")" +
                                 ring + R"(", "startSpeed": 0, "simulationSpace": "World")";
        // Its own burst adds one birth every 25 frames to what it takes from the other.
        const auto first = System(
            R"("emission": {"bursts": [{"count": 1, "cycleCount": 0, "repeatInterval": 0.5}]}, "main": {)" +
            main + "}");
        // The second system never emits by itself and gives 2 or 5 particles for each birth in the
        // first, so without a bound each round would multiply the births.
        const auto second =
            System(R"("emission": {"enabled": false, "bursts": [{"count": )" + std::to_string(burst) +
                   R"(}]}, "main": {"playOnAwake": false, )" + main + "}");
        // A counter's particles live for 1000 seconds and it has room for 100000, so its particle
        // count is the running total of the births reported to it.
        const auto counter = [&] {
            return System(R"("emission": {"enabled": false}, "main": {"maxParticles": 100000,
                "startLifetime": 1000, "startSpeed": 0, "playOnAwake": false, "simulationSpace": "World"})");
        };
        const auto firstBirths = counter(), secondBirths = counter();
        for (const auto& [system, target, births] :
             {std::tuple{first, second, firstBirths}, {second, first, secondBirths}}) {
            system->subEmitters.enabled = true;
            system->subEmitters.emitters = {{target, SubEmitterType::Birth, 0, 1},
                                            {births, SubEmitterType::Birth, 0, 1}};
        }
        // An ASSERT returns from this lambda alone, so the test looks for a fatal failure after
        // each call.
        const auto stepWithin = [&, most = most](int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                const int before[] = {firstBirths->ParticleCount(), secondBirths->ParticleCount()};
                Step();
                // The first system may report one birth more than its ring holds, which leaves
                // room for its own burst.
                ASSERT_LE(firstBirths->ParticleCount() - before[0], most + 1) << ring << " at " << frame;
                ASSERT_LE(secondBirths->ParticleCount() - before[1], most) << ring << " at " << frame;
            }
        };
        stepWithin(100);
        if (HasFatalFailure())
            return;
        // A full ring proves that the two did feed each other; had nothing been emitted, the
        // limits above would hold for no reason.
        ASSERT_EQ(second->ParticleCount(), most) << "the loop ran";

        if (hiddenFrames > 0) {
            second->Owner().SetActive(false);
            const int reported = secondBirths->ParticleCount();
            // The first system goes on with its own bursts in these frames, but the hidden one
            // must neither take particles nor report births.
            Step(hiddenFrames);
            EXPECT_EQ(second->ParticleCount(), 0) << "a hidden system takes nothing";
            EXPECT_EQ(secondBirths->ParticleCount(), reported);
            second->Owner().SetActive(true);
            // Once shown again, the second must fill up from empty within the same limit for each
            // frame, without making up for what it missed.
            stepWithin(100);
            if (HasFatalFailure())
                return;
            EXPECT_EQ(second->ParticleCount(), most);
        }
        // All four go before the next case, so that the old pair doesn't run on beside the new
        // one.
        for (const auto& system : {first, second, firstBirths, secondBirths})
            Destroy(Handle<Object>(system->Owner()));
        Step();
    }
}

TEST_F(Particles, KeepAFullRingBufferUntilReplaced) {
    const auto system = System(R"("emission": {"rateOverTime": 10},
        "main": {"maxParticles": 3, "startLifetime": 0.5, "ringBufferMode": "PauseUntilReplaced"})");
    // Ten births in one second go through a ring of three, so newer particles have to replace
    // older ones.
    system->Restart(1);
    EXPECT_EQ(system->ParticleCount(), 3);
    // With births off nothing replaces the last three, so they stay for 5 seconds although their
    // lifetime is 0.5.
    system->emission.enabled = false;
    system->Advance(5);
    EXPECT_EQ(system->ParticleCount(), 3);
}

TEST_F(Particles, ShowTheirTileOfATextureSheet) {
    const auto system = System(R"("emission": {"bursts": [{"count": 1}]}, "main": {"startLifetime": 1},
        "textureSheetAnimation": {"numTilesX": 2, "numTilesY": 2})");
    // Four tiles share a lifetime of 1 second, so each shows for 0.25. They run left to right from
    // the top row, and since y points up the first tile is at y = 0.5 and the third at y = 0.
    const struct {
        float age;
        Rect tile;
    } cases[] = {{0.1f, {0, 0.5f, 0.5f, 0.5f}},
                 {0.3f, {0.5f, 0.5f, 0.5f, 0.5f}},
                 {0.6f, {0, 0, 0.5f, 0.5f}},
                 {0.9f, {0.5f, 0, 0.5f, 0.5f}}};
    for (const auto& [age, tile] : cases) {
        // The burst comes at time 0, so the time given to the restart is also the particle's age.
        system->Restart(age);
        const Rect shown = system->TileOf(system->Particles().at(0));
        EXPECT_EQ(shown.Min(), tile.Min()) << age;
        EXPECT_EQ(shown.Size(), tile.Size()) << age;
    }
}

// A file may give any counts; what it gives is bounded when read, and what a script sets later is drawn
// without the tile arithmetic wrapping to nothing.
TEST_F(Particles, HugeSheetsAndBurstListsAreBoundedWhenReadAndSafeWhenSet) {
    std::string bursts;
    // 1030 bursts are six more than are kept.
    for (int index = 0; index < 1030; ++index)
        bursts += std::string(index ? ", " : "") + R"({"count": 1})";
    const auto system = System(R"("emission": {"bursts": [)" + bursts + R"(]}, "main": {"startLifetime": 1},
        "textureSheetAnimation": {"numTilesX": 65536, "numTilesY": 0})");
    // Both ends are bounded on reading: 65536 columns become 1024 and 0 rows become 1. The log
    // must name each field with the value it was given.
    EXPECT_EQ(system->textureSheetAnimation.numTilesX, 1024);
    EXPECT_EQ(system->textureSheetAnimation.numTilesY, 1);
    EXPECT_EQ(system->emission.bursts.size(), 1024u);
    for (const char* field : {"numTilesX 65536", "numTilesY 0", "bursts has 1030"})
        EXPECT_TRUE(m_log.Contains(field)) << field;

    for (const AnimationType animation : {AnimationType::WholeSheet, AnimationType::SingleRow}) {
        system->textureSheetAnimation.animation = animation;
        // Set from code, the counts are not bounded. Their product is 2^32, which is 0 in 32 bits,
        // so a frame number worked out from it could divide by nothing.
        system->textureSheetAnimation.numTilesX = system->textureSheetAnimation.numTilesY = 65536;
        system->Restart(0.5f);
        const Rect shown = system->TileOf(system->Particles().at(0));
        EXPECT_FLOAT_EQ(shown.width, 1.0f / 65536);
        EXPECT_GE(shown.x, 0);
        EXPECT_LT(shown.x, 1);
        EXPECT_GE(shown.y, 0);
    }
}

TEST_F(Particles, WanderWithNoiseTheSameWayForTheSameSeed) {
    // With the automatic seed off, both systems start from the same seed. The start speed is 0, so
    // noise alone moves the particles.
    const std::string settings = R"("emission": {"bursts": [{"count": 20}]}, "useAutoRandomSeed": false,
        "main": {"startSpeed": 0}, "noise": {"strength": 2, "frequency": 1, "scrollSpeed": 0.5})";
    const auto first = System(settings), second = System(settings);
    first->Restart(1);
    second->Restart(1);
    float moved = 0;
    for (int index = 0; index < 20; ++index) {
        EXPECT_EQ(first->Particles()[index].position, second->Particles()[index].position);
        moved = std::max(moved, first->Particles()[index].position.Magnitude());
    }
    // Two systems standing still would also agree, so some particle must have moved.
    EXPECT_GT(moved, 0.1f);
}

// Numbers that are the same for every particle are worked out once a step; a pair of equal constants goes
// the way of numbers that vary, particle by particle, and must end in the same places.
TEST_F(Particles, MoveAlikeWhetherTheirModulesNumbersAreOneConstantOrTwoEqualOnes) {
    const auto plane = Spawn("");
    plane->GetTransform().SetPosition({0, -0.5f, 0});
    // Builds and runs one system for 1.02 seconds. The two calls differ only in how number wraps
    // each value, so a difference in the results comes from the path taken through the modules.
    const auto configured = [&](bool paired) {
        const auto number = [paired](float value) {
            return paired ? MinMaxCurve(value, value) : MinMaxCurve(value);
        };
        // The fixed seed gives both systems the same starts, and a lifetime of 10 keeps all 50
        // particles alive, so equal indices mean the same particle.
        const auto system = System(R"("emission": {"bursts": [{"count": 50}]}, "useAutoRandomSeed": false,
            "main": {"startSpeed": 2, "startLifetime": 10})");
        system->velocityOverLifetime = {};
        system->velocityOverLifetime.enabled = true;
        system->velocityOverLifetime.x = number(0.3f);
        system->velocityOverLifetime.orbitalY = number(0.5f);
        system->velocityOverLifetime.orbitalOffsetX = number(0.2f);
        system->velocityOverLifetime.radial = number(0.1f);
        system->velocityOverLifetime.speedModifier = number(0.9f);
        system->limitVelocityOverLifetime.enabled = true;
        system->limitVelocityOverLifetime.limit = number(1.5f);
        system->limitVelocityOverLifetime.drag = number(0.2f);
        system->sizeBySpeed.enabled = true;
        system->sizeBySpeed.size = number(0.8f);
        system->rotationOverLifetime.enabled = system->rotationBySpeed.enabled = true;
        system->rotationOverLifetime.z = number(30);
        system->rotationBySpeed.z = number(-10);
        system->noise.enabled = true;
        system->noise.strength = number(1.5f);
        system->noise.positionAmount = number(0.7f);
        system->collision.enabled = true;
        system->collision.planes = {plane->GetTransform()};
        system->collision.bounce = number(0.5f);
        system->Restart(0.02f);
        for (int step = 0; step < 50; ++step)
            system->Advance(0.02f);
        return system;
    };
    const auto single = configured(false), paired = configured(true);
    ASSERT_EQ(single->ParticleCount(), 50);
    ASSERT_EQ(paired->ParticleCount(), 50);
    for (int index = 0; index < 50; ++index) {
        const Particle &one = single->Particles()[index], &other = paired->Particles()[index];
        // Position and velocity must match exactly, while the rotation may differ by a few units
        // in the last place.
        EXPECT_EQ(one.position, other.position) << index;
        EXPECT_EQ(one.velocity, other.velocity) << index;
        EXPECT_FLOAT_EQ(one.rotation, other.rotation) << index;
    }
    // This rules out that both agree because nothing moved.
    EXPECT_GT(single->Particles()[0].position.Magnitude(), 0.5f);
}

TEST_F(Particles, AreStretchedAlongTheirVelocity) {
    AddPixelCamera();
    const auto system = System(
        R"("emission": {"bursts": [{"count": 1}]}, "shape": {"angle": 0, "radius": 0, "rotation": [0, 90, 0]},
        "main": {"startLifetime": 2, "startSpeed": 10, "startSize": 4})",
        R"(, "renderMode": "Stretch", "lengthScale": 1, "velocityScale": 2, "materials": ["builtin:Engine/Unlit"])");
    system->GetTransform().SetPosition({10, 32, 0});
    system->Restart(0.1f);
    // The particle is at x = 11, and its streak of 4 + 2 * 10 units trails behind it.
    const Image picture = Picture();
    EXPECT_THAT(picture.At(14, 32), IsColor(kBlack));
    EXPECT_THAT(picture.At(9, 32), IsColor(kWhite));
    EXPECT_THAT(picture.At(1, 32), IsColor(kWhite));
    EXPECT_THAT(picture.At(5, 35), IsColor(kBlack));
}

} // namespace
} // namespace Engine
