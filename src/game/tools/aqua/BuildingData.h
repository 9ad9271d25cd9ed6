/*
 * Declares the record that a Building component keeps up to date and that a map file stores as one
 * "Entity". The fields listed in Members() become attributes, while the vectors become child
 * elements through LoadData and ExportData.
 */
#pragma once

#include "game/tools/aqua/EntityData.h"

namespace Game::Tools::AquaEditor {

/// A building of the map: its slot, the skin that its preview shows, its height, its box and its hang point.
class BuildingData final : public EntityRecord<BuildingData> {
public:
    BuildingData() : EntityRecord(e_EntityType::BUILDING) {}

    // Of the hang point, not of the building: the default direction (0, 0, 1) gives 0.
    float GetHtEulerAngleY() const { return YawOf(ht_dir); }
    float GetHtMaxScale() const { return MaxOf(ht_scale); }

    void LoadData(const pugi::xml_node& element) override;
    void ExportData(pugi::xml_node& element) const override;

    static auto Members() {
        using namespace RecordMembers;
        return std::tuple_cat(
            std::tuple(Field("slotId", &BuildingData::slotId, DataSerializeAttribute()),
                       Field("previewSkinId", &BuildingData::previewSkinId, DataSerializeAttribute()),
                       Field("height", &BuildingData::height, DataSerializeAttribute())),
            EntityData::Members());
    }

    // Not in Members(), so it never reaches the file; the Building factories set it.
    Handle<SceneObject> Go;
    std::int32_t slotId = 0;
    std::int32_t previewSkinId = 0;
    float height = 3;
    // Absent until a load or a Building sets it, and then no element is written.
    std::optional<SerializableVector3> colliderCenter;
    std::optional<SerializableVector3> colliderSize;
    std::optional<SerializableVector3> ht_pos = SerializableVector3(0, 0, 0);
    std::optional<SerializableVector3> ht_dir = SerializableVector3(0, 0, 1);
    std::optional<SerializableVector3> ht_scale = SerializableVector3(1, 1, 1);
};

} // namespace Game::Tools::AquaEditor
