/*
 * Ties a building's scene object in the map editor to its BuildingData record. One factory starts
 * from a new record, the other from a loaded one. From then on each update copies the object's
 * placement, box, hang point and fields into the record, so a change made to the record alone is
 * overwritten. The slot and the preview skin go the other way round: their setters write the
 * record at once.
 */
#include "game/tools/aqua/scene/Building.h"

#include "base/text/Strings.h"
#include "engine/scene/types/RegisterType.h"
#include "game/datapool/DataPoolProxy.h"
#include "game/tools/aqua/scene/Placement.h"

namespace Game::Tools::AquaEditor {
namespace {

const RegisterType<Building, Behaviour> registered("AquaEditor.Building");

std::vector<std::int32_t> ParseSkins(const std::string& text) {
    std::vector<std::int32_t> skins;
    for (const std::string& piece : Split(text, ',')) {
        // Empty pieces are dropped, so "3,,7," gives 3 and 7, and an empty text gives no skins.
        if (!piece.empty())
            skins.push_back(Parse<std::int32_t>(piece));
    }
    return skins;
}

} // namespace

void Building::Describe(TypeBuilder<Building>& type) {
    type.Field<&Building::Label>("Label")
        .Field<&Building::height>("height")
        .Field<&Building::assetpath>("assetpath")
        .Field<&Building::groupID>("groupID")
        .Field<&Building::AllSkinID>("AllSkinID");
}

Handle<Building> Building::Create(const std::shared_ptr<BuildingData>& data) {
    const Handle<Building> building = SceneObject::Create("unnamed Building")->AddComponent<Building>();
    // Until this line the component has no record, a state that OnUpdate and OnDestroy both test
    // for.
    building->data = data;
    return building;
}

std::shared_ptr<BuildingData> Building::CreateNewBuilding(std::int32_t ID, const Handle<Transform>& root) {
    const auto data = std::make_shared<BuildingData>();
    data->EntityID = ID;
    const Handle<Building> building = Create(data);
    Transform& transform = building->Owner().GetTransform();
    // Read before the parent is set, so the record starts with the placement of an object that has
    // no parent.
    Placement::WriteBack(transform, *data);
    data->height = building->height;
    data->colliderSize = SerializableVector3(1, 1, 1);
    data->colliderCenter = SerializableVector3(0, 0, 0);
    transform.SetParent(root);
    building->Owner().SetName("building_" + std::to_string(data->EntityID));
    building->collider = building->Owner().AddComponent<BoxCollider>();
    building->groupID = static_cast<e_EntityGroupName>(data->GroupID);
    data->Go = building->Owner();

    building->HangGo = SceneObject::Create("HangPoint", transform);
    // The record takes the pose that the new hang point has relative to the building, in place of
    // BuildingData's defaults.
    const Placement::Pose hang = Placement::LocalPose(building->HangGo->GetTransform());
    data->ht_pos = hang.position;
    data->ht_dir = hang.forward;
    data->ht_scale = hang.scale;
    return data;
}

Handle<Building> Building::CreateBuildingFromData(const std::shared_ptr<BuildingData>& data,
                                                  const Handle<Transform>& root) {
    const Handle<Building> building = Create(data);
    Transform& transform = building->Owner().GetTransform();
    // The record holds world values, which are applied while the object still has no parent.
    Placement::ApplyWorld(transform, data->pos, data->dir, data->scale);
    transform.SetParent(root);
    building->Owner().SetName("building_" + std::to_string(data->EntityID));
    building->collider = building->Owner().AddComponent<BoxCollider>();
    data->Go = building->Owner();

    building->HangGo = SceneObject::Create("HangPoint", transform);
    Placement::ApplyLocal(building->HangGo->GetTransform(), data->ht_pos, data->ht_dir, data->ht_scale);

    building->Label = data->Label;
    // The enum's values are the numbers themselves: 3 becomes ID_3. A number above 10 is not
    // refused, and the next update writes it back unchanged.
    building->groupID = static_cast<e_EntityGroupName>(data->GroupID);
    // The setters write the same ids back into the record, which leaves it as it was.
    building->SetSlotId(data->slotId);
    building->SetPreviewSkinId(data->previewSkinId);
    building->height = data->height;
    // Without a box in the record the new collider keeps its own, which the next update then
    // writes into the record.
    if (data->colliderCenter)
        building->collider->center = *data->colliderCenter;
    if (data->colliderSize)
        building->collider->size = *data->colliderSize;
    return building;
}

void Building::SetSlotId(std::int32_t id) {
    // The same id costs no table lookup and leaves AllSkinID as it stands.
    if (id == slotId)
        return;
    const auto row = DataPoolProxy::Instance()->FindByKey(E_DATA_POOL::MAIN, "aquarium_slot", id);
    // Looked up and parsed before anything is assigned, so if this throws, the component and the
    // record both keep the old slot.
    const auto skins = row && row->IsValid()
                           ? std::optional(ParseSkins(row->MemberOf("slotSkin")->ToString()))
                           : std::nullopt;
    slotId = id;
    if (data)
        data->slotId = id;
    // A slot without a valid row keeps the skins of the slot before, while a row that lists none
    // empties them.
    if (skins)
        AllSkinID = *skins;
}

void Building::SetPreviewSkinId(std::int32_t id) {
    previewSkinId = id;
    if (data)
        data->previewSkinId = id;
}

void Building::OnUpdate() {
    if (!data)
        return;
    Placement::WriteBack(Owner().GetTransform(), *data);
    data->GroupID = static_cast<std::int32_t>(groupID);
    // Once the collider or the hang point is gone, the record keeps the values last copied from
    // it.
    if (collider) {
        data->colliderSize = collider->size;
        data->colliderCenter = collider->center;
    }
    data->height = height;
    if (HangGo) {
        const Placement::Pose hang = Placement::LocalPose(HangGo->GetTransform());
        data->ht_pos = hang.position;
        data->ht_dir = hang.forward;
        data->ht_scale = hang.scale;
    }
    // An empty label is not copied, so the record keeps the last one that had text.
    if (!Label.empty())
        data->Label = Label;
}

void Building::OnDestroy() {
    if (previewPrefab)
        DestroyImmediate(previewPrefab);
    // The component's own pointer still holds the record here, as OnDispose requires.
    if (data)
        data->OnDispose();
}

} // namespace Game::Tools::AquaEditor
