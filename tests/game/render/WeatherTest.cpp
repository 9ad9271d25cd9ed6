/*
 * Checks wind, rain, snow and the weather's shader globals by stepping a scene and reading the
 * components back. Wind zones compute a force at a point, a manager adds up the zones it holds,
 * and the receivers and the rain take their wind from there. Snow builds its particles from
 * prefabs that a fixture writes, while wetness and the global wind go straight to the shader
 * globals. Some changes act at once and others at the next step, so the number and place of the
 * steps matter.
 */
#include "engine/graphics/components/MeshFilter.h"
#include "engine/graphics/resources/BuiltIn.h"
#include "engine/graphics/shading/Shader.h"
#include "engine/particles/ParticleSystem.h"
#include "game/render/weather/GlobalWind.h"
#include "game/render/weather/Rain.h"
#include "game/render/weather/Snow.h"
#include "game/render/weather/WetnessController.h"
#include "game/render/weather/WindForceManager.h"
#include "game/render/weather/WindForceReceiver.h"
#include "game/render/weather/WindForceZone.h"
#include "support/engine/RenderTest.h"

#include <fstream>

using namespace Game;
using namespace Testing;

namespace {

using Weather = RenderTest;

// Compares by component, so a failure names the row and the letter. The tolerance takes up the
// rounding of the cosines written out by hand.
void ExpectNear(Vector4 actual, Vector4 expected, const std::string& label) {
    const float got[] = {actual.x, actual.y, actual.z, actual.w},
                wanted[] = {expected.x, expected.y, expected.z, expected.w};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(got[i], wanted[i], 2e-5f) << label << ", component "
                                              << "xyzw"[i];
}

Handle<WindForceZone> AddZone(Vector3 position, float yaw = 0) {
    const auto object = SceneObject::Create("Zone");
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetEulerAngles({0, yaw, 0});
    return object->AddComponent<WindForceZone>();
}

TEST_F(Weather, AZonesWindFollowsItsPulseAndFallOff) {
    using enum WIND_FORCE_ZONE_MODE;
    // Pulses worked by hand: 1 + 0.333 (cos φ + cos 0.375φ + cos 0.05φ).
    const float atPi = 1 + 0.333f * (-1 + 0.38268343f + 0.98768834f);
    // The same sum at a phase of 1, about 1.822; at π it is about 1.123.
    const float atOne = 1 + 0.333f * (0.54030231f + 0.93050762f + 0.99875026f);
    // A spherical zone fades by 1 - (distance / radius)². The point (2.5, 7, 1) lies 1.5 from the
    // centre of a zone of radius 3, so 0.75 remains: a main wind of 2 becomes 1.5 and a turbulence
    // of 1 becomes 0.75. At a distance of 2 the share is 5/9.
    const struct {
        std::string label;
        WIND_FORCE_ZONE_MODE mode;
        // The rows reach a phase of π at time 1 and frequency 1 where x + z is 0, and a phase of 1
        // at time 0 at (4, 0, 6). A magnitude of 0 leaves the factor at exactly 1, whatever the
        // frequency and time.
        float yaw, radius, main, turbulence, magnitude, frequency, time;
        Vector3 point;
        // x, y and z are the push, w the turbulence. The centre of a sphere has no outward
        // direction, so the push is zero there while the turbulence stays whole.
        Vector4 expected;
    } rows[] = {
        {"no pulse is exactly 1", DIRECTIONAL, 0, 3, 2, 0.5f, 0, 7, 3.3f, {5, 0, 9}, {0, 0, 2, 0.5f}},
        {"along the forward axis", DIRECTIONAL, 90, 3, 1, 1, 1, 1, 1, {0, 0, 0}, {atPi, 0, 0, atPi}},
        {"the phase runs with x and z",
         DIRECTIONAL,
         0,
         3,
         2,
         1,
         1,
         5,
         0,
         {4, 0, 6},
         {0, 0, 2 * atOne, atOne}},
        {"outwards, faded", SPHERICAL, 0, 3, 2, 1, 0, 0, 0, {2.5f, 7, 1}, {1.5f, 0, 0, 0.75f}},
        {"faded and pulsing",
         SPHERICAL,
         0,
         3,
         1,
         1,
         1,
         1,
         1,
         {-1, 7, 1},
         {-5 * atPi / 9, 0, 0, 5 * atPi / 9}},
        {"only turbulence at the centre", SPHERICAL, 0, 3, 2, 0.5f, 0, 0, 0, {1, 7, 1}, {0, 0, 0, 0.5f}},
        {"nothing at the radius", SPHERICAL, 0, 3, 2, 1, 0, 0, 0, {4, 7, 1}, {0, 0, 0, 0}},
        {"nothing beyond it", SPHERICAL, 0, 3, 2, 1, 1, 1, 1, {1, 7, 9}, {0, 0, 0, 0}},
        {"nothing from a zone of no size", SPHERICAL, 0, 0, 2, 1, 0, 0, 0, {1, 7, 1}, {0, 0, 0, 0}},
    };
    for (const auto& row : rows) {
        // Zones of earlier rows stay in the scene, but the force is asked of this zone alone, so
        // they do not add up.
        const auto zone = AddZone({1, 7, 1}, row.yaw);
        zone->mode = row.mode;
        zone->radius = row.radius;
        zone->windMain = row.main;
        zone->windTurbulence = row.turbulence;
        zone->windPulseMagnitude = row.magnitude;
        zone->windPulseFrequency = row.frequency;
        ExpectNear(zone->CalculateWindForce(row.time, row.point), row.expected, row.label);
    }
}

TEST_F(Weather, TheManagerSumsItsZonesAtTheTimeSinceTheSceneLoaded) {
    const auto early = AddZone({}, 0);
    early->windMain = 1;
    // A pulsing wind depends on time, so the sums below also show that the manager goes by the
    // time since the scene loaded.
    early->windPulseMagnitude = 1;
    early->windPulseFrequency = 0.7f;
    // The zone is enabled for three frames with no manager, so it must be taken up later and not
    // just when it is enabled.
    Step(3);
    const auto manager = WindForceManager::Create();
    ASSERT_TRUE(manager);
    EXPECT_FALSE(early->IsManaged());
    Step();
    EXPECT_TRUE(early->IsManaged()) << "a zone keeps asking until a manager takes it";
    // With a manager in place, a new zone joins as it is added, without a step.
    const auto late = AddZone({}, 90);
    late->windTurbulence = 2;
    EXPECT_TRUE(late->IsManaged());

    Step(10);
    const Vector3 point{3, 0, -2};
    const auto time = static_cast<float>(Time::SinceSceneLoad());
    ASSERT_GT(time, 0);
    const Vector4 sum = early->CalculateWindForce(time, point) + late->CalculateWindForce(time, point);
    ExpectNear(manager->CalculateWindForce(point), sum, "both zones");

    // A disabled zone leaves the sum at once, whereas Destroy needs the step below.
    late->SetEnabled(false);
    EXPECT_FALSE(late->IsManaged());
    ExpectNear(manager->CalculateWindForce(point), early->CalculateWindForce(time, point), "one left");
    Destroy(Handle<Object>(early->Owner()));
    Step();
    ExpectNear(manager->CalculateWindForce(point), {}, "a destroyed zone counts no more");

    // The zone is enabled while the manager is off, so it has to go on asking and join in the step
    // after the manager returns.
    manager->SetEnabled(false);
    late->SetEnabled(true);
    EXPECT_FALSE(late->IsManaged()) << "a disabled manager takes no zone";
    manager->SetEnabled(true);
    Step();
    EXPECT_TRUE(late->IsManaged());
    manager->Owner().SetActive(false);
    ExpectNear(manager->CalculateWindForce(point), {}, "an inactive manager");
}

TEST_F(Weather, ASecondManagerDestroysItsOwnObject) {
    const auto first = WindForceManager::Create();
    const auto second = SceneObject::Create("Second");
    // The newcomer finds the first manager and removes its whole object, not just the component,
    // so the handle is empty after the step.
    second->AddComponent<WindForceManager>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(WindForceManager::current, first);
    EXPECT_TRUE(first->_isValid);
    Destroy(Handle<Object>(first->Owner()));
    Step();
    EXPECT_FALSE(WindForceManager::current);
    EXPECT_TRUE(WindForceManager::Create()) << "a manager may come after the last one has gone";
}

TEST_F(Weather, ReceiversHandTheWindToEveryRenderer) {
    const auto tree = CreatePrimitive(Primitive::Sphere);
    tree->GetTransform().SetPosition({0, 2, 0});
    const auto branch = CreatePrimitive(Primitive::Cube);
    // Parented and switched off before the receiver is added, since the receiver has its list of
    // renderers as soon as it is added.
    branch->GetTransform().SetParent(tree->GetTransform());
    branch->SetActive(false);
    const auto renderers = tree->GetComponentsInChildren<Renderer>(true);
    // A value from another owner in the property block: the receiver has to add its vector to the
    // block, not replace the block.
    renderers[0]->properties.SetFloat("_Sway", 3);
    const auto receiver = tree->AddComponent<WindForceReceiver>();
    ASSERT_EQ(receiver->cachedRenderers.size(), 2u) << "inactive ones too";

    Step();
    EXPECT_EQ(receiver->windForce, Vector4()) << "with no manager";
    WindForceManager::Create();
    const auto zone = AddZone({}, 0);
    zone->windMain = 4;
    zone->windTurbulence = 0.5f;
    Step();
    EXPECT_EQ(receiver->windForce, Vector4(0, 0, 4, 0.5f));
    for (const auto& renderer : renderers)
        EXPECT_EQ(renderer->properties.GetVector("_CorvidWindForce"), Vector4(0, 0, 4, 0.5f));
    EXPECT_EQ(renderers[0]->properties.GetFloat("_Sway"), 3) << "the block keeps its other values";

    Destroy(Handle<Object>(WindForceManager::current->Owner()));
    // Gives the receiver time to run with the manager gone; it must keep its last value and not
    // fall back to zero.
    Step(2);
    EXPECT_EQ(receiver->windForce, Vector4(0, 0, 4, 0.5f)) << "the last wind stays";

    const auto bare = SceneObject::Create("Bare");
    bare->AddComponent<WindForceReceiver>();
    Step();
    EXPECT_FALSE(bare->GetComponent<WindForceReceiver>());
}

/// A rain object with its leaning parent and `drops` drops at the given heights.
Handle<Rain> AddRain(std::initializer_list<float> heights) {
    const auto weather = SceneObject::Create("Weather");
    // Built while inactive and activated at the end, so that Rain finds its children complete when
    // it wakes.
    weather->SetActive(false);
    const auto parent = SceneObject::Create("Rain", weather->GetTransform());
    for (float height : heights) {
        const auto drop = SceneObject::Create("Raindrop", parent->GetTransform());
        drop->AddComponent<MeshFilter>();
        drop->GetTransform().SetLocalPosition({0, height, 0});
    }
    SceneObject::Create("Splash", parent->GetTransform())->SetActive(false);
    // Shares the drops' name but has no mesh filter and hangs outside the Rain object, so it must
    // not be counted.
    SceneObject::Create("Raindrop", weather->GetTransform());
    const auto rain = weather->AddComponent<Rain>();
    weather->SetActive(true);
    return rain;
}

TEST_F(Weather, RainShowsTheMeshOfItsIntensityOrNone) {
    const auto rain = AddRain({0, 0});
    EXPECT_EQ(rain->_rainDrops.size(), 2u) << "only objects that have a mesh filter";
    EXPECT_EQ(rain->_splashes.size(), 1u);
    ASSERT_TRUE(rain->_rainDropsParent);
    const Handle<Mesh> light = BuiltIn::GetMesh(Primitive::Quad),
                       moderate = BuiltIn::GetMesh(Primitive::Plane);
    // Light uses slot 0 and moderate slot 1, so heavy points past the end of the list. It has to
    // hide the drops, as no rain does, and light after it has to bring them back.
    rain->rainMeshes = {light, moderate};
    for (const auto& [intensity, mesh] : {std::pair{RAIN_INTENSITY::MODERATE, moderate},
                                          {RAIN_INTENSITY::HEAVY, Handle<Mesh>()},
                                          {RAIN_INTENSITY::LIGHT, light},
                                          {RAIN_INTENSITY::NONE, Handle<Mesh>()}}) {
        rain->intensity = intensity;
        Step();
        for (std::size_t drop = 0; drop < 2; ++drop) {
            EXPECT_EQ(rain->_rainDrops[drop]->Owner().IsActiveSelf(), bool(mesh)) << int(intensity);
            // With no mesh the filter's content does not matter, since the drops are hidden.
            EXPECT_TRUE(!mesh || rain->_rainDropMeshFilters[drop]->sharedMesh == mesh) << int(intensity);
        }
    }
    rain->rainMeshes = {light, Handle<Mesh>()};
    rain->intensity = RAIN_INTENSITY::MODERATE;
    Step();
    EXPECT_FALSE(rain->_rainDrops[0]->Owner().IsActiveSelf()) << "a slot with no mesh";
}

TEST_F(Weather, RainDropsFallAndStartAgainFromTheTop) {
    const auto rain = AddRain({-14.5f, 2});
    rain->dropSpeed = -50;
    // A speed of -50 over 0.02 s is a fall of one unit. The first drop passes the floor at -15 and
    // gets a new x and z within 2 of the middle; the second goes from 2 to 1 and keeps its x.
    Step(1, 0.02);
    const Vector3 recycled = rain->_rainDrops[0]->LocalPosition();
    EXPECT_FLOAT_EQ(recycled.y, 4.5f) << "-14.5 falls to -15.5 and goes on from 5 less the 0.5 overshoot";
    EXPECT_LE(std::abs(recycled.x), 2);
    EXPECT_LE(std::abs(recycled.z), 2);
    EXPECT_FLOAT_EQ(rain->_rainDrops[1]->LocalPosition().y, 1);
    EXPECT_EQ(rain->_rainDrops[1]->LocalPosition().x, 0);
}

TEST_F(Weather, TheWindLeansTheRain) {
    const auto rain = AddRain({0});
    Step();
    EXPECT_EQ(rain->_rainDropsParent->Up(), Vector3::Up()) << "still air";
    WindForceManager::Create();
    AddZone({}, 90)->windMain = 1;
    const Vector3 start = rain->_rainDrops[0]->Position();
    Step();
    // Up tips against the wind, to about (-0.71, 0.71, 0). The parent's down then points downwind,
    // and drops that fall along it drift with the wind.
    const Vector3 leaning = (Vector3::Up() - Vector3::Right()).Normalized();
    EXPECT_EQ(rain->_rainDropsParent->Up(), leaning);
    // A lean added on top of the previous one would grow with the frames; five more steps must not
    // change it.
    Step(5);
    EXPECT_EQ(rain->_rainDropsParent->Up(), leaning) << "a steady wind keeps the lean";
    const Vector3 fall = rain->_rainDrops[0]->Position() - start;
    EXPECT_GT(fall.x, 0) << "the drops fall downwind";
    EXPECT_LT(fall.y, 0);
}

TEST_F(Weather, TheWindLeansTheRainUnderATurnedParent) {
    // The lean is expected in world axes whatever the yaw of the object above, so a world rotation
    // applied as a local one would miss.
    for (const float yaw : {90.0f, 30.0f}) {
        const auto rain = AddRain({0});
        rain->Owner().GetTransform().SetEulerAngles({0, yaw, 0});
        WindForceManager::Create();
        AddZone({})->windMain = 1;
        const Vector3 leaning = (Vector3::Up() - Vector3::Forward()).Normalized();
        for (int frame = 0; frame < 6; ++frame) {
            Step();
            const Vector3 up = rain->_rainDropsParent->Up();
            EXPECT_NEAR((up - leaning).Magnitude(), 0, 1e-4f) << yaw << ", frame " << frame;
        }
        DestroyImmediate(WindForceManager::current->Owner());
        DestroyImmediate(rain->Owner());
    }
}

class Snowfall : public Weather {
protected:
    Snowfall() {
        std::filesystem::create_directory(m_package / "Snow");
        // The three prefabs are identical, so a difference between intensities comes from Snow
        // itself.
        for (const char* name : {"Snow_light", "Snow_moderate", "Snow_blizzard"})
            std::ofstream(m_package / "Snow" / (std::string(name) + ".prefab")) << kFalling;
    }

    /// Flakes that fall through the ground from a square above it.
    static constexpr const char* kFalling =
        R"({"position": [0, 2, 0], "components": [{"type": "ParticleSystem",
        "main": {"startSpeed": 0, "gravityModifier": 1, "startSize": 0.1, "startLifetime": 3, "simulationSpace": "World"},
        "emission": {"rateOverTime": 150}, "shape": {"shapeType": "Box", "scale": [4, 0, 4]},
        "forceOverLifetime": {"enabled": true, "x": 0.5, "z": 0.5}}]})";

    static Handle<Snow> AddSnow(SNOW_INTENSITY intensity, bool collision) {
        const auto object = SceneObject::Create("Snow");
        // The snow is made on activation from the values set by then, so intensity and collision
        // have to be filled in first.
        object->SetActive(false);
        const auto snow = object->AddComponent<Snow>();
        snow->intensity = intensity;
        snow->EnableCollision = collision;
        object->SetActive(true);
        return snow;
    }
};

TEST_F(Snowfall, SettlesOnItsPlaneExceptInABlizzard) {
    for (const auto& [intensity, collision, settles] : {std::tuple{SNOW_INTENSITY::LIGHT, true, true},
                                                        {SNOW_INTENSITY::MODERATE, true, true},
                                                        {SNOW_INTENSITY::BLIZZARD, true, false},
                                                        {SNOW_INTENSITY::LIGHT, false, false}}) {
        const auto snow = AddSnow(intensity, collision);
        ASSERT_TRUE(snow->snowParticleSystem) << int(intensity);
        ASSERT_TRUE(snow->m_CollisionPlane);
        EXPECT_EQ(snow->m_CollisionPlane->Name(), "snowCollision");
        // Follows the lowest height over the whole run, since a flake that slipped through may
        // have expired by the last frame.
        float lowest = 1;
        for (int frame = 0; frame < 100; ++frame) {
            Step();
            for (const Particle& flake : snow->snowParticleSystem->Particles())
                lowest = std::min(lowest, flake.position.y);
        }
        // Guards against an empty system, where the lowest height would stay at 1 and look
        // settled.
        EXPECT_GT(snow->snowParticleSystem->ParticleCount(), 100);
        if (settles)
            EXPECT_GE(lowest, -1e-4f) << int(intensity);
        else
            EXPECT_LT(lowest, -1) << int(intensity) << (collision ? " with collision asked for" : "");
        DestroyImmediate(Handle<Object>(snow->Owner()));
    }
    Step();
    EXPECT_FALSE(SceneObject::Find("snowCollision")) << "the planes go with their snow";
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(Snowfall, PushesHarderTheHeavierItFalls) {
    // The share multiplies the world force, which is added to the prefab's 0.5: x becomes 0.7, 1.1
    // and 2.5, z becomes 0.4, 0.2 and -0.5. The 5 in y is dropped.
    for (const auto& [intensity, share] : {std::pair{SNOW_INTENSITY::LIGHT, 1.0f},
                                           {SNOW_INTENSITY::MODERATE, 3.0f},
                                           {SNOW_INTENSITY::BLIZZARD, 10.0f}}) {
        const auto object = SceneObject::Create("Snow");
        object->SetActive(false);
        const auto snow = object->AddComponent<Snow>();
        snow->intensity = intensity;
        snow->EnableForce = true;
        snow->WorldForce_XZ = {0.2f, 5, -0.1f};
        object->SetActive(true);
        const ForceOverLifetimeModule& force = snow->snowParticleSystem->forceOverLifetime;
        EXPECT_FLOAT_EQ(force.x.Multiplier(), 0.5f + 0.2f * share) << int(intensity);
        EXPECT_FLOAT_EQ(force.y.Multiplier(), 0) << "only x and z";
        EXPECT_FLOAT_EQ(force.z.Multiplier(), 0.5f - 0.1f * share) << int(intensity);
    }
}

TEST_F(Snowfall, WithoutItsEffectLeavesTheSceneClear) {
    EXPECT_FALSE(Snow::GetSnowPrefab(SNOW_INTENSITY::NONE));
    const auto none = AddSnow(SNOW_INTENSITY::NONE, true);
    EXPECT_FALSE(none->snowObject);
    // Removed after the fixture wrote it, so the load fails. Snow must carry on without an object
    // and name the path in the log.
    std::filesystem::remove(m_package / "Snow" / "Snow_moderate.prefab");
    const auto missing = AddSnow(SNOW_INTENSITY::MODERATE, true);
    EXPECT_FALSE(missing->snowObject);
    EXPECT_TRUE(m_log.Contains("Snow/Snow_moderate"));

    const auto changed = AddSnow(SNOW_INTENSITY::LIGHT, false);
    const Handle<SceneObject> first = changed->snowObject;
    changed->intensity = SNOW_INTENSITY::BLIZZARD;
    Step();
    EXPECT_EQ(changed->snowObject, first) << "a new intensity waits for the snow to be made again";
    // Replaces the effect. The old object is gone after a step, so the handle is tested after
    // that.
    changed->CreateSnow();
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(changed->snowObject);
}

TEST_F(Weather, WetnessAndTheGlobalWindAreSharedWithEveryShader) {
    const PropertyId wetnessId("_CorvidWetness");
    const auto wetness = SceneObject::Create("Wet")->AddComponent<WetnessController>();
    wetness->wetness = 0.8f;
    Step();
    EXPECT_FLOAT_EQ(Shader::Globals().GetFloat(wetnessId), 0.8f);
    // The global would otherwise outlast the component and keep the scene wet. Disabling writes 0
    // at once, and the next step must not bring 0.8 back.
    wetness->SetEnabled(false);
    EXPECT_EQ(Shader::Globals().GetFloat(wetnessId), 0) << "dry once disabled";
    Step();
    EXPECT_EQ(Shader::Globals().GetFloat(wetnessId), 0);

    const auto object = SceneObject::Create("Wind");
    object->GetTransform().SetEulerAngles({0, 90, 0});
    const auto wind = object->AddComponent<GlobalWind>();
    wind->WindGrassSpeed = 6;
    Step();
    EXPECT_EQ(Shader::Globals().GetFloat("GW_WindToggle"), 1);
    EXPECT_EQ(Shader::Globals().GetVector("GW_WindDirection"), Vector4(1, 0, 0, 0));
    EXPECT_EQ(Shader::Globals().GetFloat("GW_WindGrassSpeed"), 6);
    EXPECT_FLOAT_EQ(Shader::Globals().GetFloat("GW_WindAmplitude"), 0.2f);
    // The component itself stays enabled, so it goes on publishing and has to send a toggle of 0.
    wind->EnableGlobalWind = false;
    Step();
    EXPECT_EQ(wind->WindToggle, 0);
    EXPECT_EQ(Shader::Globals().GetFloat("GW_WindToggle"), 0);
}

} // namespace
