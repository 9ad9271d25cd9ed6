/*
 * Supplies the base renderer with bounds and geometry taken from the MeshFilter on the same
 * object. The filter is looked up on each call, so a changed mesh shows at the next draw without
 * any notice.
 */
#include "engine/graphics/components/MeshRenderer.h"

#include "engine/graphics/components/MeshFilter.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

const RegisterType<MeshRenderer, Renderer> registered("MeshRenderer");

} // namespace

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = FindMesh();
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(GetTransform().LocalToWorld());
}

DrawCall MeshRenderer::PrepareGeometry(const Camera&) {
    // The material, sub-mesh and properties are left for CollectDraws to fill in. A null mesh
    // makes it draw nothing.
    return {.mesh = FindMesh(), .objectToWorld = GetTransform().LocalToWorld()};
}

Mesh* MeshRenderer::FindMesh() const {
    const auto filter = Owner().GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh.Get() : nullptr;
}

Handle<SceneObject> CreatePrimitive(Primitive primitive) {
    const Handle<Mesh> mesh = BuiltIn::GetMesh(primitive);
    const auto object = SceneObject::Create(mesh->Name());
    object->AddComponent<MeshFilter>()->sharedMesh = mesh;
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(BuiltIn::GetMaterial("Engine/Lit"));
    return object;
}

} // namespace Engine
