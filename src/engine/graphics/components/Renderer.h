#pragma once

#include "engine/graphics/pipeline/DrawCall.h"
#include "engine/graphics/shading/Material.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class Camera;

/// What cameras draw while it is enabled. A derived class gives its bounds and its geometry; one that
/// overrides OnEnable or OnDisable calls these too.
class Renderer : public Behaviour {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// The enabled renderers, in no particular order.
    static const std::vector<Renderer*>& All();

    /// One for each sub-mesh; further ones draw the last sub-mesh again. Others may use the same materials.
    const std::vector<Handle<Material>>& SharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<Handle<Material>> materials) { m_materials = std::move(materials); }
    /// The first of them.
    Handle<Material> SharedMaterial() const { return m_materials.empty() ? nullptr : m_materials.front(); }
    void SetSharedMaterial(Handle<Material> material);

    /// This renderer's own copies, made on the first call and drawn from then on.
    const std::vector<Handle<Material>>& OwnMaterials();
    Handle<Material> OwnMaterial();

    /// Values that hold over those of the materials.
    PropertyBlock properties;
    /// Among transparent things, a higher order is drawn later, whatever its queue and distance.
    int sortingOrder = 0;
    bool useLightProbes = true;
    /// Whether shadow cameras draw it, and whether its materials take the shadows of others.
    bool castShadows = true;
    bool receiveShadows = true;

    /// Around all that is drawn, in world space.
    virtual Bounds WorldBounds() const = 0;

    /// Appends the draws for this camera, one for each material.
    void CollectDraws(const Camera& camera, std::vector<DrawCall>& draws);

protected:
    /// Called for each camera that sees the bounds, just before it draws, so a mesh may be rebuilt to face
    /// it. Sets the mesh and, as needed, the matrix, the bones and the main texture. Without a mesh nothing
    /// is drawn.
    virtual DrawCall PrepareGeometry(const Camera& camera) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void MakeOwn(Handle<Material>& material);

    std::vector<Handle<Material>> m_materials;
    std::vector<int> m_ownMaterialIds;
    std::size_t m_slot = 0;
};

} // namespace Engine
