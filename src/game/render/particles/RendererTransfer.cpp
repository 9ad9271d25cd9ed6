/*
 * Moves a particle renderer's settings between the live component and its record. Settings lists
 * the plain fields once and copies them in either direction, while CaptureRenderer and
 * ApplyRenderer handle the values that need converting, such as switches stored as integer modes.
 * Capturing also notes state such as bounds, matrices and visibility, which applying does not read
 * back.
 */
#include "game/render/particles/RendererTransfer.h"

#include "engine/particles/ParticleSystemRenderer.h"

namespace Game::ParticleTransfer {
namespace {

/// Position, normal, colour and the first texture coordinates, which the renderer's meshes carry.
constexpr int kVertexStreams = 4;
// The record keeps these modes as integers while the renderer has plain switches. Capturing writes
// just these values; applying compares with the off value only.
constexpr int kLightProbesOff = 0, kBlendProbes = 1;
constexpr int kShadowsOff = 0, kShadowsOn = 1;

// The record type is a template parameter so that one list serves a mutable record when capturing
// and a const one when applying. The flag must be true only for a mutable record.
template <class R>
void Settings(R& record, ParticleSystemRenderer& renderer, bool toRecord) {
    const auto field = [toRecord](auto& module, auto& stored) {
        using Module = std::remove_cvref_t<decltype(module)>;
        using Stored = std::remove_cvref_t<decltype(stored)>;
        // Both branches are compiled for both record types, so the write needs the cast even for a
        // const record, where this branch is not taken.
        if (toRecord)
            const_cast<Stored&>(stored) = static_cast<Stored>(module);
        else
            module = static_cast<Module>(stored);
    };
    field(renderer.alignment, record.alignment);
    field(renderer.allowRoll, record.allowRoll);
    field(renderer.cameraVelocityScale, record.cameraVelocityScale);
    field(renderer.flip, record.flip);
    field(renderer.lengthScale, record.lengthScale);
    field(renderer.maxParticleSize, record.maxParticleSize);
    field(renderer.mesh, record.mesh);
    field(renderer.minParticleSize, record.minParticleSize);
    field(renderer.normalDirection, record.normalDirection);
    field(renderer.pivot, record.pivot);
    field(renderer.receiveShadows, record.receiveShadows);
    field(renderer.renderMode, record.renderMode);
    field(renderer.sortingFudge, record.sortingFudge);
    field(renderer.sortingOrder, record.sortingOrder);
    field(renderer.sortMode, record.sortMode);
    field(renderer.velocityScale, record.velocityScale);
}

} // namespace

void CaptureRenderer(ParticleSystemRenderer& renderer, ParticleData::RendererModule& record) {
    record.enabled = renderer.IsEnabled();
    Settings(record, renderer, true);
    record.activeVertexStreamsCount = kVertexStreams;
    record.lightProbeUsage = renderer.useLightProbes ? kBlendProbes : kLightProbesOff;
    record.shadowCastingMode = renderer.castShadows ? kShadowsOn : kShadowsOff;
    record.material = record.sharedMaterial = renderer.SharedMaterial();
    record.materials = record.sharedMaterials = renderer.SharedMaterials();
    // The trail material sits in the second slot. With a single material this stores null, which
    // tells ApplyRenderer to leave the slots alone.
    record.trailMaterial = renderer.SharedMaterials().size() > 1 ? renderer.SharedMaterials()[1] : nullptr;
    record.meshCount = renderer.mesh ? 1 : 0;
    record.bounds = renderer.WorldBounds();
    record.localToWorldMatrix = renderer.Owner().GetTransform().LocalToWorld();
    record.worldToLocalMatrix = renderer.Owner().GetTransform().WorldToLocal();
    // This says whether the object is active and the renderer enabled, not whether a camera sees
    // it.
    record.isVisible = renderer.IsActiveAndEnabled();
    record.isPartOfStaticBatch = false;
}

void ApplyRenderer(const ParticleData::RendererModule& record, ParticleSystemRenderer& renderer) {
    renderer.SetEnabled(record.enabled);
    Settings(record, renderer, false);
    // Any mode other than off counts as on, so a record holding 2 or 3 still switches the probes
    // on.
    renderer.useLightProbes = record.lightProbeUsage != kLightProbesOff;
    // Two-sided and shadows-only modes cast too; the engine draws both as plain casters.
    renderer.castShadows = record.shadowCastingMode != kShadowsOff;
    // After a capture both pairs hold the same materials. In a record where they differ, the
    // shared ones are written later and so decide the result.
    renderer.SetSharedMaterial(record.material);
    renderer.SetSharedMaterials(record.materials);
    renderer.SetSharedMaterial(record.sharedMaterial);
    renderer.SetSharedMaterials(record.sharedMaterials);
    if (record.trailMaterial) {
        std::vector<Handle<Material>> materials = renderer.SharedMaterials();
        // The list only grows here. One material becomes two slots, while a list of three keeps
        // its length and just has its second entry replaced.
        materials.resize(std::max<std::size_t>(materials.size(), 2));
        materials[1] = record.trailMaterial;
        renderer.SetSharedMaterials(std::move(materials));
    }
}

} // namespace Game::ParticleTransfer
