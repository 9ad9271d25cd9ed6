/*
 * Declares the record of a collider box: the common attributes and placement, plus the box as two
 * optional child elements.
 */
#pragma once

#include "game/tools/aqua/EntityData.h"

namespace Game::Tools::AquaEditor {

/// A collider box of the map.
class ColliderData final : public EntityRecord<ColliderData> {
public:
    ColliderData() : EntityRecord(e_EntityType::COLLIDER) {}

    void LoadData(const pugi::xml_node& element) override;
    void ExportData(pugi::xml_node& element) const override;

    // No attributes of its own, since the box is written as elements.
    static auto Members() { return EntityData::Members(); }

    Handle<SceneObject> Go;
    std::optional<SerializableVector3> colliderCenter;
    std::optional<SerializableVector3> colliderSize;
};

} // namespace Game::Tools::AquaEditor
