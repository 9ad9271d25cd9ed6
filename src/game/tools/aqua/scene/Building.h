#pragma once

#include "engine/physics/BoxCollider.h"
#include "game/tools/aqua/BuildingData.h"

namespace Game::Tools::AquaEditor {

/// A building in the map editor's scene. It writes its placement, box and hang point back into its record
/// every frame, and announces the record's disposal when it is destroyed. Main thread only.
class Building final : public Behaviour {
public:
    static void Describe(TypeBuilder<Building>& type);

    /// A new "building_<ID>" under the root, with a unit box and a child "HangPoint", and its new record.
    static std::shared_ptr<BuildingData> CreateNewBuilding(std::int32_t ID, const Handle<Transform>& root);
    /// A building placed as the record says. An absent vector leaves the object's default.
    static Handle<Building> CreateBuildingFromData(const std::shared_ptr<BuildingData>& data,
                                                   const Handle<Transform>& root);

    /// Sets the slot and loads the skins that the main table "aquarium_slot" allows for it, once the table
    /// is indexed; a slot without a row keeps the skins as they were. Empty pieces of the row's "slotSkin"
    /// are skipped. Throws FormatError for another piece that is no integer, changing nothing.
    void SetSlotId(std::int32_t id);
    void SetPreviewSkinId(std::int32_t id);
    std::int32_t SlotId() const { return slotId; }
    std::int32_t PreviewSkinId() const { return previewSkinId; }

    std::string Label;
    std::shared_ptr<BuildingData> data;
    float height = 3;
    std::string assetpath;
    e_EntityGroupName groupID = e_EntityGroupName::NONE;
    std::vector<std::int32_t> AllSkinID;
    Handle<BoxCollider> collider;
    Handle<SceneObject> HangGo;

private:
    static Handle<Building> Create(const std::shared_ptr<BuildingData>& data);

    void OnUpdate() override;
    void OnDestroy() override;

    Handle<SceneObject> previewPrefab;
    std::int32_t slotId = 0;
    std::int32_t previewSkinId = 0;
    std::int32_t Version = 0;
};

} // namespace Game::Tools::AquaEditor
