/*
 * Keeps the list of enabled renderers and turns each one's geometry and materials into draw calls.
 * CollectDraws asks the derived class for the mesh and then adds one call for each material that
 * is set. Materials are shared until OwnMaterial or OwnMaterials swaps in copies, whose ids are
 * remembered so that they aren't copied again.
 */
#include "engine/graphics/components/Renderer.h"

#include "base/NeverDestroyed.h"
#include "engine/graphics/resources/Mesh.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

struct State {
    std::vector<Renderer*> enabled;
};

const RegisterType<Renderer, Behaviour> registered("Renderer");

} // namespace

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field<&Renderer::m_materials>("materials")
        .Field<&Renderer::sortingOrder>("sortingOrder")
        .Field<&Renderer::useLightProbes>("useLightProbes")
        .Field<&Renderer::castShadows>("castShadows")
        .Field<&Renderer::receiveShadows>("receiveShadows");
}

const std::vector<Renderer*>& Renderer::All() {
    return NeverDestroyed<State>().enabled;
}

void Renderer::SetSharedMaterial(Handle<Material> material) {
    if (m_materials.empty())
        m_materials.emplace_back();
    m_materials.front() = std::move(material);
}

const std::vector<Handle<Material>>& Renderer::OwnMaterials() {
    for (Handle<Material>& material : m_materials)
        MakeOwn(material);
    return m_materials;
}

Handle<Material> Renderer::OwnMaterial() {
    if (!m_materials.empty())
        MakeOwn(m_materials.front());
    return SharedMaterial();
}

void Renderer::CollectDraws(const Camera& camera, std::vector<DrawCall>& draws) {
    DrawCall call = PrepareGeometry(camera);
    if (!call.mesh || call.mesh->SubMeshCount() == 0)
        return;
    // The call points at this renderer's block, so the draws must be used while the renderer
    // lives.
    call.properties = &properties;
    call.useLightProbes = useLightProbes;
    for (int index = 0; index < std::ssize(m_materials); ++index) {
        // With two sub-meshes and three materials, the sub-meshes drawn are 0, 1 and 1.
        call.subMesh = std::min(index, call.mesh->SubMeshCount() - 1);
        call.material = m_materials[index].Get();
        if (call.material)
            draws.push_back(call);
    }
}

void Renderer::OnEnable() {
    auto& enabled = NeverDestroyed<State>().enabled;
    // Remembering the place lets OnDisable remove the renderer without searching the list.
    m_slot = enabled.size();
    enabled.push_back(this);
}

void Renderer::OnDisable() {
    auto& enabled = NeverDestroyed<State>().enabled;
    // A derived class's OnEnable may have failed before it came here.
    if (m_slot >= enabled.size() || enabled[m_slot] != this)
        return;
    // The last renderer moves into the gap and learns its new place first. Removing A from A, B, C
    // leaves C, B, so the list must not be walked while renderers are disabled.
    enabled.back()->m_slot = m_slot;
    enabled[m_slot] = enabled.back();
    enabled.pop_back();
}

void Renderer::MakeOwn(Handle<Material>& material) {
    if (!material || std::ranges::count(m_ownMaterialIds, material->InstanceId()))
        return;
    // Forgets copies that no slot uses any more, so the list doesn't grow as materials are
    // replaced.
    std::erase_if(m_ownMaterialIds, [&](int id) {
        return std::ranges::none_of(m_materials,
                                    [&](const auto& used) { return used && used->InstanceId() == id; });
    });
    // Only this slot changes. A shared material that fills two slots gets a separate copy for
    // each.
    material = material->Copy();
    material->SetName(material->Name() + " (Instance)");
    m_ownMaterialIds.push_back(material->InstanceId());
}

} // namespace Engine
