/*
 * Takes records of particle systems, carries them through JSON or straight onto other objects, and
 * checks that the rebuilt system has the same settings and particles. Spawn writes a prefab and
 * instantiates it, Capture records a system, and Fields turns a record into a value that can be
 * compared. A fixed random seed makes two equal systems produce equal particles, so positions can
 * be compared exactly. Further tests cover absent modules, partial records, excessive counts and
 * an object that already has a system.
 */
#include "base/text/Json.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/settings/Codecs.h"
#include "game/render/materials/MaterialCustomTimer.h"
#include "game/render/particles/ParticleDataRecorder.h"
#include "support/engine/EngineTest.h"

#include <fstream>

namespace Game {
namespace {

using namespace Testing;

/// Every module on, with settings that make each of them count.
const std::string kEverySetting = R"({"type": "ParticleSystem", "useAutoRandomSeed": false, "randomSeed": 7,
    "main": {"duration": 2, "startLifetime": [1, 2], "startSpeed": 3, "startSize": [0.2, 0.4],
             "startRotation": [0, 90], "gravityModifier": 0.5, "simulationSpace": "World", "maxParticles": 500},
    "emission": {"rateOverTime": 20, "bursts": [{"time": 0, "count": 10}, {"time": 0.5, "count": [3, 6]}]},
    "shape": {"shapeType": "Sphere", "radius": 0.5},
    "velocityOverLifetime": {"x": 1, "orbitalY": 0.5, "speedModifier": [[0, 1, 0, 0], [1, 0.5, 0, 0]]},
    "limitVelocityOverLifetime": {"limit": 4, "dampen": 0.5, "drag": 0.1},
    "inheritVelocity": {"curve": 0.5},
    "lifetimeByEmitterSpeed": {"curve": 1, "range": [0, 2]},
    "forceOverLifetime": {"y": -2, "x": [-1, 1], "randomized": true},
    "colorOverLifetime": {"color": [[0, "#FFFFFF"], [1, "#FF000000"]]},
    "colorBySpeed": {"color": ["#FFFFFF", "#0000FF"], "range": [0, 5]},
    "sizeOverLifetime": {"size": [[0, 1, 0, 0], [1, 0.5, 0, 0]]},
    "sizeBySpeed": {"size": [0.5, 1], "range": [0, 3]},
    "rotationOverLifetime": {"z": 90},
    "rotationBySpeed": {"z": 10, "range": [0, 4]},
    "externalForces": {"multiplier": 2},
    "noise": {"strength": 0.3, "frequency": 1, "scrollSpeed": 0.2},
    "collision": {"dampen": 0.2, "bounce": 0.5, "lifetimeLoss": 0.1},
    "trigger": {"radiusScale": 2},
    "subEmitters": {},
    "textureSheetAnimation": {"numTilesX": 2, "numTilesY": 2},
    "lights": {"ratio": 0.5},
    "trails": {"ratio": 0.5},
    "customData": {}},
    {"type": "ParticleSystemRenderer", "renderMode": "Stretch", "lengthScale": 3, "sortingOrder": 4,
     "castShadows": false, "receiveShadows": false})";

class ParticleRecords : public EngineTest {
protected:
    /// Through a file and a copy, as the game gets them.
    Handle<SceneObject> Spawn(const std::string& components) {
        // A new number for each call keeps the prefabs apart, and the log messages and names
        // checked below depend on it: the first becomes Effect1(Clone).
        const std::string name = "Effect" + std::to_string(++m_files);
        // The argument is a comma-separated list of components without its brackets, so a caller
        // can append one. The stream is a temporary that closes at the end of this statement, so
        // the file is complete before it is loaded.
        std::ofstream(m_package.Path() / (name + ".prefab")) << R"({"components": [)" << components << "]}";
        const auto source = Resources::Load<Template>(name);
        // A prefab that fails to load gives an empty handle, which a caller can test for.
        return source ? Instantiate(source->Root()) : nullptr;
    }

    /// A record of the system, captured by a recorder on another object.
    static ParticleData Capture(const Handle<ParticleSystem>& system) {
        const auto recorder = SceneObject::Create("Recorder")->AddComponent<ParticleDataRecorder>();
        recorder->RecordParticleSystem(system);
        // Returned as a copy, so later changes to the recorder's data do not reach it.
        return *recorder->data;
    }

    /// Stored references compare by the box that holds them, so these are compared as handles.
    static Value Fields(const ParticleData& record) { return Codec<ParticleData>::Write(record); }
    // Works on its own copy, so the caller's record keeps its materials. The record must have a
    // renderer.
    static ParticleData WithoutMaterials(ParticleData record) {
        record.renderer->materials.clear();
        record.renderer->sharedMaterials.clear();
        record.renderer->material = record.renderer->sharedMaterial = nullptr;
        return record;
    }

    // Restarts the system, so call it after checks on its current state. The positions keep the
    // order of the particles, and two systems match only if that order does too.
    static std::vector<Vector3> PositionsAfterRestart(ParticleSystem& system) {
        system.Restart(1.0f);
        std::vector<Vector3> positions;
        for (const Particle& particle : system.Particles())
            positions.push_back(particle.position);
        return positions;
    }

private:
    int m_files = 0;
};

TEST_F(ParticleRecords, SurviveJsonFieldByField) {
    const auto system = Spawn(kEverySetting)->GetComponent<ParticleSystem>();
    ParticleData record = WithoutMaterials(Capture(system));
    // A tag other than the default Untagged shows that the tag is really carried over.
    record.tag = "Spray";

    const std::string json = ToJson(Fields(record));
    const ParticleData read = Decode<ParticleData>(ParseJson(json));
    EXPECT_EQ(Fields(read), Fields(record));
    // customData has no settings of its own here, yet its presence must survive, as presence tells
    // that a module was on.
    EXPECT_TRUE(read.noise && read.customData && read.renderer);
    // The second burst was written with the count [3, 6], which the record splits into a minimum
    // and a maximum.
    EXPECT_EQ(read.emission->burstCount, 2);
    EXPECT_EQ(read.emission->bursts.at(1).minCount, 3);
    EXPECT_EQ(read.emission->bursts.at(1).maxCount, 6);
    EXPECT_EQ(read.renderer->renderMode, 1);
}

TEST_F(ParticleRecords, ARecordOfEveryModuleRebuildsTheSameParticles) {
    const auto original = Spawn(kEverySetting)->GetComponent<ParticleSystem>();
    const ParticleData record = Capture(original);
    // Capturing reports these two modules as unsupported, but their switches are still recorded,
    // as the check on the rebuilt system shows.
    EXPECT_TRUE(m_log.Contains("SubEmitters are not supported yet, name = Effect1(Clone)"));
    EXPECT_TRUE(m_log.Contains("Custom Data is not supported yet, go = Effect1(Clone)"));

    Value stored = Fields(record);
    // Without its renderer part, the record still yields an object with a renderer, but a disabled
    // one.
    stored.Set("renderer", {});
    // The prefab holds nothing but a recorder with data; the system must appear while the object
    // is being created.
    const auto rebuilt = Spawn(R"({"type": "ParticleDataRecorder", "data": )" + ToJson(stored) + "}");
    const auto system = rebuilt->GetComponent<ParticleSystem>();
    ASSERT_TRUE(system);
    // The name comes from the record, not from the second prefab, which would have given
    // Effect2(Clone).
    EXPECT_EQ(rebuilt->Name(), "Effect1(Clone)");
    EXPECT_FALSE(rebuilt->GetComponent<ParticleSystemRenderer>()->IsEnabled());
    EXPECT_TRUE(system->customData.enabled && system->subEmitters.enabled && system->lights.enabled);

    const std::vector<Vector3> expected = PositionsAfterRestart(*original);
    // Guards the comparison below, which two empty lists would pass as well.
    ASSERT_GT(expected.size(), 10u);
    EXPECT_EQ(PositionsAfterRestart(*system), expected);
}

TEST_F(ParticleRecords, ACaptureAppliedToAFreshObjectGivesTheSameSystem) {
    const auto original = Spawn(kEverySetting)->GetComponent<ParticleSystem>();
    // Moves the system into its cycle before the capture, so that the time reached is part of what
    // must be carried over.
    original->SetCycleTime(0.5f);
    const auto recorder = SceneObject::Create("Fresh")->AddComponent<ParticleDataRecorder>();
    recorder->RecordParticleSystem(original);
    recorder->hasMaterialCustomTimer = true;
    const auto target = recorder->Owner().AddComponent<ParticleSystem>();
    recorder->Owner().AddComponent<ParticleSystemRenderer>();
    // The second application meets a system that is already set up and must leave it with the same
    // settings.
    for (int twice = 0; twice < 2; ++twice)
        recorder->ApplyParticleSystemData(target);

    EXPECT_FLOAT_EQ(target->CycleTime(), 0.5f);
    ParticleData rebuilt = Capture(target), captured = Capture(original);
    // The materials are compared here as handles, then removed from both records for the
    // comparison of all other fields.
    EXPECT_EQ(rebuilt.renderer->sharedMaterials, captured.renderer->sharedMaterials);
    EXPECT_EQ(Fields(WithoutMaterials(rebuilt)), Fields(WithoutMaterials(captured)));
    EXPECT_EQ(PositionsAfterRestart(*target), PositionsAfterRestart(*original));
    // Each application adds a timer, so two applications leave two.
    EXPECT_EQ(recorder->Owner().GetComponents<MaterialCustomTimer>().size(), 2u);
    // The renderers themselves, so that a field that the capture and the rebuild both drop shows. The
    // materials are compared above, as handles.
    const auto fieldsOf = [](const SceneObject& object) {
        const auto renderer = object.GetComponent<ParticleSystemRenderer>();
        return TypeInfo::Of(*renderer).GetFields(&static_cast<const Object&>(*renderer));
    };
    const Value rebuiltRenderer = fieldsOf(recorder->Owner()), originalRenderer = fieldsOf(original->Owner());
    // Walks the original's fields, so a field that is missing or different in the rebuilt renderer
    // is named in the failure.
    for (const auto& [name, value] : originalRenderer.AsRecord())
        EXPECT_TRUE(name == "materials" || rebuiltRenderer.Member(name) == value) << name;
}

TEST_F(ParticleRecords, KeepOnlyTheModulesThatWereOn) {
    // The empty collision entry is enough to switch that module on, while the modules not
    // mentioned stay off. There is no renderer component either, so the record has none.
    const auto system =
        Spawn(R"({"type": "ParticleSystem", "emission": {"rateOverTime": 5}, "collision": {}})")
            ->GetComponent<ParticleSystem>();
    const ParticleData record = Capture(system);
    EXPECT_TRUE(record.emission && record.collision);
    EXPECT_EQ(record.emission->burstCount, 0);
    EXPECT_TRUE(record.emission->bursts.empty());
    EXPECT_TRUE(record.collision->planes.empty());
    EXPECT_FALSE(record.shape || record.noise || record.trails || record.renderer);
    EXPECT_EQ(record.tag, "Untagged");
}

TEST_F(ParticleRecords, ApplyTheirBurstsPlanesTagAndSwitches) {
    const auto target = SceneObject::Create("Target");
    const auto system = target->AddComponent<ParticleSystem>();
    const auto renderer = target->AddComponent<ParticleSystemRenderer>();
    // Switched on so that a record without emission has something to switch off.
    system->emission.enabled = true;
    const auto planeA = SceneObject::Create("A"), planeB = SceneObject::Create("B");
    const auto kept = SceneObject::Create("Kept");
    system->collision.planes = {planeA->GetTransform(), planeB->GetTransform()};

    const auto recorder = SceneObject::Create("Recorder")->AddComponent<ParticleDataRecorder>();
    // A reference into the recorder's own data: the changes made after the first application are
    // seen by the second.
    ParticleData& record = recorder->data.emplace();
    record.name = "Splash";
    record.collision.emplace().planes = {kept->GetTransform()};
    record.collision->enabled = true;
    // A module can be off in two ways: present but not enabled, like shape here, or absent, like
    // emission below.
    record.shape.emplace().enabled = false;
    record.trails.emplace();
    record.subEmitters.emplace().enabled = true;
    ParticleData::Burst burst;
    burst.time = 0.25f;
    burst.minCount = burst.maxCount = 4;
    record.emission.reset();
    recorder->ApplyParticleSystemData(system);
    EXPECT_FALSE(system->emission.enabled);
    // The recorded plane replaces both planes that the system had.
    EXPECT_EQ(system->collision.planes, std::vector<Handle<Transform>>{kept->GetTransform()});
    EXPECT_FALSE(system->shape.enabled);
    EXPECT_TRUE(system->subEmitters.enabled);
    EXPECT_EQ(target->Tag(), "Untagged");
    EXPECT_EQ(target->Name(), "Splash");
    // The record has no renderer part, so the target's existing renderer is switched off.
    EXPECT_FALSE(renderer->IsEnabled());

    // The count says 2 but only one burst is stored. The system still gets two, the second of
    // which emits 0 particles.
    record.emission.emplace().burstCount = 2;
    record.emission->bursts = {burst};
    // An empty list of planes leaves the system's planes alone, so the one from the first
    // application remains.
    record.collision->planes.clear();
    recorder->ApplyParticleSystemData(system);
    ASSERT_EQ(system->emission.bursts.size(), 2u);
    EXPECT_EQ(system->emission.bursts[0].time, 0.25f);
    EXPECT_EQ(system->emission.bursts[0].count.Evaluate(0, 0), 4);
    EXPECT_EQ(system->emission.bursts[1].count.Evaluate(0, 1), 0);
    EXPECT_EQ(system->collision.planes.size(), 1u);
}

// A damaged record may ask for any number of bursts or tiles, as an integer or as a number that fits none.
TEST_F(ParticleRecords, BoundTheCountsThatTheyAskFor) {
    const auto object = Spawn(R"({"type": "ParticleDataRecorder", "data": {
        "emission": {"enabled": true, "burstCount": 20000000, "bursts": [{"time": 0.5}]},
        "textureSheetAnimation": {"enabled": true, "numTilesX": 1e12, "numTilesY": -3.5}}})");
    ASSERT_TRUE(object);
    const auto system = object->GetComponent<ParticleSystem>();
    // The 20,000,000 bursts asked for are cut to 1024, and the stored one keeps its place at the
    // front.
    EXPECT_EQ(system->emission.bursts.size(), 1024u);
    EXPECT_EQ(system->emission.bursts[0].time, 0.5f);
    // Tile counts are held between 1 and 1024: 1e12 becomes 1024 and -3.5 becomes 1.
    EXPECT_EQ(system->textureSheetAnimation.numTilesX, 1024);
    EXPECT_EQ(system->textureSheetAnimation.numTilesY, 1);
    // The log names each field with the value asked for, not the one used in its place.
    for (const char* field : {"burstCount 20000000", "numTilesX 1000000000000", "numTilesY -3.5"})
        EXPECT_TRUE(m_log.Contains(field)) << field;
}

TEST_F(ParticleRecords, AnObjectWithAParticleSystemIgnoresItsRecord) {
    const auto object =
        Spawn(kEverySetting + R"(, {"type": "ParticleDataRecorder", "data": {"main": {"duration": 9}}})");
    const auto system = object->GetComponent<ParticleSystem>();
    // The same prefab without a recorder. All fields of both systems are compared as text, so a
    // trace of the record, such as its duration of 9, would show.
    const auto plain = Spawn(kEverySetting)->GetComponent<ParticleSystem>();
    const TypeInfo& type = TypeInfo::Of(*system);
    EXPECT_EQ(ToJson(type.GetFields(&static_cast<const Object&>(*system))),
              ToJson(type.GetFields(&static_cast<const Object&>(*plain))));
    EXPECT_EQ(object->GetComponents<ParticleSystem>().size(), 1u);
}

} // namespace
} // namespace Game
