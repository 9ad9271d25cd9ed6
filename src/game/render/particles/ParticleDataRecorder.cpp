/*
 * Copies a particle system's settings into a record and writes such a record back onto a system.
 * Both directions walk the same list of module pairs in ForEachModule, and the field copies take a
 * tag, ToRecord or FromRecord, that sets the direction. An empty optional in the record stands for
 * a module or renderer that was switched off: capturing leaves it empty, and applying turns the
 * target off. On creation, an object without a system gets one, which is stopped, filled from the
 * record and then played.
 */
#include "game/render/particles/ParticleDataRecorder.h"

#include "base/Log.h"
#include "engine/animation/models/SkinnedMeshRenderer.h"
#include "engine/graphics/components/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/settings/Codecs.h"
#include "engine/scene/types/RegisterType.h"
#include "game/render/materials/MaterialCustomTimer.h"
#include "game/render/particles/ModuleTransfer.h"
#include "game/render/particles/RendererTransfer.h"

namespace Game {
namespace {

using namespace ParticleTransfer;
using ToRecord = Transfer<true>;
using FromRecord = Transfer<false>;

const RegisterType<ParticleDataRecorder, Behaviour> registered("ParticleDataRecorder");

// Stores the number of bursts beside the list. ApplyEmission sizes its result by the number, not
// by the list, so the two have to be set together.
void CaptureEmission(Engine::EmissionModule& module, ParticleData::EmissionModule& record) {
    record.burstCount = static_cast<int>(module.bursts.size());
    record.bursts.assign(module.bursts.size(), {});
    for (std::size_t index = 0; index < module.bursts.size(); ++index) {
        Shared(ToRecord(), module.bursts[index], record.bursts[index]);
        Counts(ToRecord(), module.bursts[index], record.bursts[index]);
    }
}

/// Indices without a recorded burst get one that emits nothing.
void ApplyEmission(Engine::EmissionModule& module, ParticleData::EmissionModule& record) {
    // A negative count would turn into a huge size when converted, so it is raised to zero first.
    // With a count of 3 and two recorded bursts, the first two are copied and the third gets a
    // count of 0.
    std::vector<Engine::Burst> bursts(std::max(record.burstCount, 0));
    for (std::size_t index = 0; index < bursts.size(); ++index) {
        if (index < record.bursts.size()) {
            Shared(FromRecord(), bursts[index], record.bursts[index]);
            Counts(FromRecord(), bursts[index], record.bursts[index]);
        } else {
            bursts[index].count = 0;
        }
    }
    // The whole list is replaced, so bursts the module had before do not survive, even when the
    // record holds none.
    module.bursts = std::move(bursts);
}

/// The engine names the renderer by its object's transform.
void CaptureShapeRenderers(Engine::ShapeModule& module, ParticleData::ShapeModule& record) {
    // Without a renderer both handles in the record stay as they were created, and
    // ApplyShapeRenderers then leaves the module's own reference alone.
    if (!module.meshRenderer)
        return;
    SceneObject& object = module.meshRenderer->Owner();
    // The object may carry either kind of renderer or both, so both are looked up and the choice
    // is left to ApplyShapeRenderers.
    record.meshRenderer = object.GetComponent<MeshRenderer>();
    record.skinnedMeshRenderer = object.GetComponent<SkinnedMeshRenderer>();
}

// Picks one transform out of the two recorded renderers. The skinned one wins only when the shape
// type asks for it; otherwise the plain mesh renderer comes first and the skinned one is the
// fallback. With both recorded, a SkinnedMeshRenderer shape takes the skinned object and any other
// shape type takes the mesh object. The shape type is read from the module, so the shared fields
// have to be copied before this runs.
void ApplyShapeRenderers(Engine::ShapeModule& module, ParticleData::ShapeModule& record) {
    const bool skinned = module.shapeType == ShapeType::SkinnedMeshRenderer;
    if (skinned && record.skinnedMeshRenderer)
        module.meshRenderer = record.skinnedMeshRenderer->Owner().GetTransform();
    else if (record.meshRenderer)
        module.meshRenderer = record.meshRenderer->Owner().GetTransform();
    else if (record.skinnedMeshRenderer)
        module.meshRenderer = record.skinnedMeshRenderer->Owner().GetTransform();
}

/// Each module, in the record's order. `extra` does what a module needs beyond the shared fields.
template <class Visit>
void ForEachModule(ParticleSettings& settings, ParticleData& record, Visit visit) {
    // The visitor is instantiated for each pair of types, so it has to be generic. A module added
    // to the settings needs a line here to take part in both capturing and applying.
    visit(settings.emission, record.emission);
    visit(settings.shape, record.shape);
    visit(settings.velocityOverLifetime, record.velocityOverLifetime);
    visit(settings.limitVelocityOverLifetime, record.limitVelocityOverLifetime);
    visit(settings.inheritVelocity, record.inheritVelocity);
    visit(settings.lifetimeByEmitterSpeed, record.lifetimeByEmitterSpeed);
    visit(settings.forceOverLifetime, record.forceOverLifetime);
    visit(settings.colorOverLifetime, record.colorOverLifetime);
    visit(settings.colorBySpeed, record.colorBySpeed);
    visit(settings.sizeOverLifetime, record.sizeOverLifetime);
    visit(settings.sizeBySpeed, record.sizeBySpeed);
    visit(settings.rotationOverLifetime, record.rotationOverLifetime);
    visit(settings.rotationBySpeed, record.rotationBySpeed);
    visit(settings.externalForces, record.externalForces);
    visit(settings.noise, record.noise);
    visit(settings.collision, record.collision);
    visit(settings.trigger, record.trigger);
    visit(settings.subEmitters, record.subEmitters);
    visit(settings.textureSheetAnimation, record.textureSheetAnimation);
    visit(settings.lights, record.lights);
    visit(settings.trails, record.trails);
    visit(settings.customData, record.customData);
}

// Fills the record of one module, or leaves it empty when the module is disabled. It does not
// clear an older record, so it relies on RecordParticleSystem starting from a fresh one.
template <class Module, class Record>
void CaptureModule(Module& module, std::optional<Record>& record, const std::string& objectName) {
    if (!module.enabled)
        return;
    record.emplace();
    if constexpr (std::is_same_v<Module, Engine::SubEmittersModule>) {
        // Only the switch is kept for this module and for custom data. The error names the object
        // so that the template can be found, and the capture goes on with the remaining modules.
        Log::Error("SubEmitters are not supported yet, name = " + objectName);
        record->enabled = true;
    } else if constexpr (std::is_same_v<Module, Engine::CustomDataModule>) {
        Log::Error("Custom Data is not supported yet, go = " + objectName);
        record->enabled = true;
    } else {
        Shared(ToRecord(), module, *record);
    }
    if constexpr (std::is_same_v<Module, Engine::EmissionModule>)
        CaptureEmission(module, *record);
    // The planes are copied separately from the shared fields because applying them has a
    // condition of its own.
    if constexpr (std::is_same_v<Module, Engine::CollisionModule>)
        record->planes = module.planes;
    if constexpr (std::is_same_v<Module, Engine::ShapeModule>)
        CaptureShapeRenderers(module, *record);
}

// The counterpart of CaptureModule. A missing record means the module was off at capture, so it is
// switched off here and its other settings are left untouched.
template <class Module, class Record>
void ApplyModule(Module& module, std::optional<Record>& record) {
    if (!record) {
        module.enabled = false;
        return;
    }
    // These two modules have nothing but the switch in their records, so the shared copy is
    // skipped for them, just as it is when capturing.
    if constexpr (std::is_same_v<Module, Engine::SubEmittersModule> ||
                  std::is_same_v<Module, Engine::CustomDataModule>)
        module.enabled = record->enabled;
    else
        Shared(FromRecord(), module, *record);
    if constexpr (std::is_same_v<Module, Engine::EmissionModule>)
        ApplyEmission(module, *record);
    // An empty recorded list leaves the module's present planes in place instead of clearing them.
    if constexpr (std::is_same_v<Module, Engine::CollisionModule>)
        if (!record->planes.empty())
            module.planes = record->planes;
    if constexpr (std::is_same_v<Module, Engine::ShapeModule>)
        ApplyShapeRenderers(module, *record);
}

} // namespace

void ParticleDataRecorder::Describe(TypeBuilder<ParticleDataRecorder>& type) {
    type.Field<&ParticleDataRecorder::data>("data").Field<&ParticleDataRecorder::hasMaterialCustomTimer>(
        "hasMaterialCustomTimer");
}

// An object that already has a system keeps it as it is, and the record is not applied to it.
void ParticleDataRecorder::OnCreate() {
    if (Owner().GetComponent<ParticleSystem>())
        return;
    const auto system = Owner().AddComponent<ParticleSystem>();
    // The renderer has to exist before the record is applied, since ApplyParticleSystemData looks
    // it up on the object and skips the renderer settings when there is none.
    Owner().GetOrAddComponent<ParticleSystemRenderer>();
    // The system is halted and emptied before its settings change, and started again only after
    // the record has been written.
    system->Stop();
    system->Clear();
    ApplyParticleSystemData(system);
    system->Play();
}

void ParticleDataRecorder::RecordParticleSystem(const Handle<ParticleSystem>& ps) {
    if (!ps)
        return;
    ParticleSettings& settings = *ps;
    SceneObject& object = ps->Owner();
    // Emplacing destroys any earlier record, so a module that is now disabled cannot keep its old
    // entry. A null system returns before this point and leaves the earlier record intact.
    ParticleData& record = data.emplace();
    record.time = ps->CycleTime();
    record.randomSeed = settings.randomSeed;
    record.useAutoRandomSeed = settings.useAutoRandomSeed;
    Shared(ToRecord(), settings.main, record.main);
    ForEachModule(settings, record, [&](auto& module, auto& moduleRecord) {
        CaptureModule(module, moduleRecord, object.Name());
    });
    // A missing renderer and a disabled one are recorded alike, as an empty optional, and applying
    // either switches the target's renderer off.
    const auto renderer = object.GetComponent<ParticleSystemRenderer>();
    if (renderer && renderer->IsEnabled())
        // Made first: clang cannot yet tell that the nested record is default-constructible at emplace().
        CaptureRenderer(*renderer, record.renderer.emplace(ParticleData::RendererModule()));
    record.tag = object.Tag();
    record.name = object.Name();
}

// Overwrites the target in place, including the tag and name of its object. Fields the record
// leaves empty are handled case by case: an empty tag becomes "Untagged", while the name is
// written as it stands.
void ParticleDataRecorder::ApplyParticleSystemData(const Handle<ParticleSystem>& ps) {
    if (!ps || !data)
        return;
    ParticleSettings& settings = *ps;
    SceneObject& object = ps->Owner();
    ParticleData& record = *data;
    ps->SetCycleTime(record.time);
    settings.randomSeed = record.randomSeed;
    settings.useAutoRandomSeed = record.useAutoRandomSeed;
    object.SetTag(record.tag.empty() ? "Untagged" : record.tag);
    object.SetName(record.name);
    Shared(FromRecord(), settings.main, record.main);
    ForEachModule(settings, record,
                  [](auto& module, auto& moduleRecord) { ApplyModule(module, moduleRecord); });
    if (const auto renderer = object.GetComponent<ParticleSystemRenderer>()) {
        if (record.renderer)
            ApplyRenderer(*record.renderer, *renderer);
        else
            renderer->SetEnabled(false);
    }
    // The timer goes on the recorder's own object, whereas the settings go to the object of the
    // system passed in. When called from OnCreate the two are the same object.
    if (hasMaterialCustomTimer)
        Owner().AddComponent<MaterialCustomTimer>();
}

} // namespace Game
