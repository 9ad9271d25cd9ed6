#pragma once

#include "engine/physics/BoxCollider.h"
#include "game/tools/aqua/ColliderData.h"

namespace Game::Tools::AquaEditor {

enum class ColliderType { AABB = 1 };

/// A collider box of the map in the editor's scene, kept axis-aligned and at unit scale in AABB mode; its
/// box's centre and size are what the record keeps. Main thread only.
class Collider final : public Behaviour {
public:
    static void Describe(TypeBuilder<Collider>& type);

    /// A new "collider_<ID>" under the root with a unit box, and its new record.
    static std::shared_ptr<ColliderData> CreateNewCollider(std::int32_t ID, const Handle<Transform>& root);
    /// The record's label stays out of the component.
    static Handle<Collider> CreateColliderFromData(const std::shared_ptr<ColliderData>& data,
                                                   const Handle<Transform>& root);

    ColliderType ColliderMode = ColliderType::AABB;
    std::string Label;
    std::shared_ptr<ColliderData> data;
    Handle<BoxCollider> boxcollider;

private:
    static Handle<Collider> Create(const std::shared_ptr<ColliderData>& data, const Handle<Transform>& root);

    void OnUpdate() override;
    void OnDestroy() override;
};

} // namespace Game::Tools::AquaEditor
