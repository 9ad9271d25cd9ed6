/*
 * Builds buildings, colliders, fish paths and waypoint sets under the groups of an AquaRoot and
 * checks that scene objects and data records stay in step. Edits are made on the objects and
 * components, and a frame step carries them into the records, which AquaMap saves to XML and loads
 * again. When an entity's object is destroyed, its record goes out through NotiDispatcher, and the
 * fixture collects it in m_disposed.
 */
#include "game/datapool/DataPoolProxy.h"
#include "game/tools/aqua/AquaMap.h"
#include "game/tools/aqua/Consts.h"
#include "game/tools/aqua/scene/AquaRoot.h"
#include "game/tools/aqua/scene/Building.h"
#include "game/tools/aqua/scene/Collider.h"
#include "game/tools/aqua/scene/FishPath.h"
#include "game/tools/aqua/scene/Waypoint.h"
#include "game/tools/editor/NotiDispatcher.h"
#include "runtime/coreengine/PoolCompiler.h"
#include "support/engine/EngineTest.h"

namespace Game::Tools::AquaEditor {
namespace {

using testing::ElementsAre;

/// The editor's scene, headless: the root with its four groups, and the slot table indexed.
class AquaEditorScene : public Testing::EngineTest {
protected:
    // Slot 4 is a plain list, slot 5 has empty pieces and slot 6 has a piece that is no number.
    AquaEditorScene() {
        m_data.Write("elementdata.dpc", CoreEngine::CompilePool(R"({"aquarium_slot": [
            {"slotId": 4, "slotSkin": "101,102,103"}, {"slotId": 5, "slotSkin": "201,,202,"},
            {"slotId": 6, "slotSkin": "7,x"}]})"));
        m_tables->Init("");
        m_tables->SetKeyOfArray(E_DATA_POOL::MAIN, "aquarium_slot", "aquarium_slot", "slotId");
        m_root->AddComponent<AquaRoot>();
        for (const char* name : {Consts::Root_Name_Locator, Consts::Root_Name_Building,
                                 Consts::Root_Name_Path, Consts::Root_Name_Collider})
            SceneObject::Create(name, m_root->GetTransform());
        NotiDispatcher::AddListener(Notis_Editor::DestroyEntity, m_listener);
    }

    ~AquaEditorScene() override {
        // The listener points at this fixture, so it has to leave the dispatcher before the
        // fixture's members go.
        NotiDispatcher::RemoveListener(Notis_Editor::DestroyEntity, m_listener);
        m_tables->Dispose();
    }

    // Looks the group up afresh on each call, because the first test destroys the groups and makes
    // new ones.
    Handle<Transform> Group(const char* name) const { return m_root->GetTransform().Find(name); }

    void OnDestroyEntity(const Notification& noti) {
        // Holding the record keeps it alive after its object, so that a test can compare it by
        // pointer.
        m_disposed.push_back(noti.notiData.Unbox<EntityData>());
    }

    std::shared_ptr<DataPoolProxy> m_tables = DataPoolProxy::Instance();
    Handle<SceneObject> m_root = SceneObject::Create("AquaEditor");
    std::vector<std::shared_ptr<EntityData>> m_disposed;
    NotiDispatcher::Listener m_listener{this, &AquaEditorScene::OnDestroyEntity};
};

TEST_F(AquaEditorScene, CreatesMovesSavesAndLoadsAMap) {
    // The root keeps its groups at the origin: one frame undoes this move.
    Group("Building")->SetPosition({5, 5, 5});
    Step();
    EXPECT_EQ(Group("Building")->Position(), Vector3());

    AquaMap map;
    map.buildings.push_back(Building::CreateNewBuilding(7, Group("Building")));
    const auto& building = map.buildings[0];
    ASSERT_EQ(building->Go->Name(), "building_7");
    EXPECT_TRUE(building->Go->GetTransform().Find("HangPoint"));
    EXPECT_EQ(building->height, 3);
    EXPECT_EQ(*building->ht_dir, SerializableVector3(0, 0, 1));
    const Handle<Building> component = building->Go->GetComponent<Building>();
    EXPECT_EQ(component->collider->size, Vector3::One());

    // These edits touch the object and its component but not the record, which gets them at the
    // next Step.
    building->Go->GetTransform().SetPosition({3, 0, 4});
    // A quarter turn about y takes forward from (0, 0, 1) to (1, 0, 0), the dir that the loaded
    // record has at the end.
    building->Go->GetTransform().SetEulerAngles({0, 90, 0});
    component->Label = "shop";
    component->groupID = e_EntityGroupName::ID_2;
    component->collider->size = {2, 2, 2};
    component->SetSlotId(4);
    EXPECT_THAT(component->AllSkinID, ElementsAre(101, 102, 103));

    map.colliders.push_back(Collider::CreateNewCollider(3, Group("Collider")));
    // A collider may not be turned; the frame puts it back to no rotation.
    map.colliders[0]->Go->GetTransform().SetEulerAngles({30, 0, 0});

    const auto path = std::make_shared<FishPathData>();
    path->EntityID = 9;
    path->Label = "river";
    path->waypoints = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
    map.fishPaths.push_back(path);
    const Handle<FishPath> pathObject = FishPath::CreateFishPathFromData(path, Group("Path"));
    map.waypoints.push_back(Waypoint::CreateNewWaypoint(2, Group("Path")));
    map.waypoints[0]->waypoints = {{2, 0, 2}, {4, 0, 2}};
    Step();

    EXPECT_EQ(*building->pos, SerializableVector3(3, 0, 4));
    EXPECT_EQ(building->GetEulerAngleY(), 90);
    EXPECT_EQ(building->Label, "shop");
    EXPECT_EQ(building->GroupID, 2);
    EXPECT_EQ(building->slotId, 4);
    EXPECT_EQ(*building->colliderSize, SerializableVector3(2, 2, 2));
    EXPECT_EQ(map.colliders[0]->Go->GetTransform().Rotation(), Quaternion());
    ASSERT_EQ(pathObject->waypoints.size(), 3u);
    EXPECT_EQ(pathObject->Owner().Name(), "FishPath_9");
    // An emptied label is not carried over: the record keeps "shop" after the frame.
    component->Label.clear();
    Step();
    EXPECT_EQ(building->Label, "shop");

    const auto file = m_data / "Maps" / "harbour.xml";
    map.Save(file);
    const AquaMap loaded = AquaMap::Load(file);
    // Compared as XML because the maps hold their records by pointer, and the loaded ones are
    // other objects.
    EXPECT_EQ(loaded.ToXml(), map.ToXml());

    // The very records given out at creation come back, in the order the groups are destroyed. The
    // waypoint set also lies under Path but sends no notification, hence three entries and not
    // four.
    for (const auto& group : {"Building", "Collider", "Path"})
        DestroyImmediate(Handle<SceneObject>(Group(group)->Owner()));
    EXPECT_THAT(m_disposed, ElementsAre(map.buildings[0], map.colliders[0], map.fishPaths[0]));

    // The groups went with their entities and are needed again as parents for the loaded records.
    for (const char* name : {"Building", "Collider", "Path"})
        SceneObject::Create(name, m_root->GetTransform());
    const Handle<Building> rebuilt = Building::CreateBuildingFromData(loaded.buildings[0], Group("Building"));
    Collider::CreateColliderFromData(loaded.colliders[0], Group("Collider"));
    FishPath::CreateFishPathFromData(loaded.fishPaths[0], Group("Path"));
    Waypoint::CreateWaypointFromData(loaded.waypoints[0], Group("Path"));
    EXPECT_EQ(rebuilt->Owner().GetTransform().Position(), Vector3(3, 0, 4));
    EXPECT_EQ(rebuilt->Owner().GetTransform().Forward(), Vector3(1, 0, 0));
    EXPECT_THAT(rebuilt->AllSkinID, ElementsAre(101, 102, 103));
    EXPECT_EQ(rebuilt->collider->size, Vector3(2, 2, 2));
    // A frame after the rebuild must not write fresh defaults over what was loaded.
    Step();
    EXPECT_EQ(Vector3(*loaded.buildings[0]->pos), Vector3(3, 0, 4));
    EXPECT_EQ(Vector3(*loaded.buildings[0]->dir), Vector3(1, 0, 0));
    EXPECT_EQ(loaded.waypoints[0]->waypoints, map.waypoints[0]->waypoints);
}

TEST_F(AquaEditorScene, SlotSkinsSkipEmptyPiecesAndABadOneChangesNothing) {
    const Handle<Building> building =
        Building::CreateNewBuilding(1, Group("Building"))->Go->GetComponent<Building>();
    // Slot 5 reads "201,,202,": the piece between the two commas and the one after the last are
    // skipped.
    building->SetSlotId(5);
    EXPECT_THAT(building->AllSkinID, ElementsAre(201, 202));
    // Slot 6 starts with a good 7 and fails at x. Both the component and the record still say 5,
    // so the list must be read whole before anything is stored.
    EXPECT_THROW(building->SetSlotId(6), FormatError);
    EXPECT_EQ(building->SlotId(), 5);
    EXPECT_EQ(building->data->slotId, 5);
    // No row has slot 9: the id is taken all the same, and the skins of slot 5 stay.
    building->SetSlotId(9);
    EXPECT_EQ(building->data->slotId, 9);
    EXPECT_THAT(building->AllSkinID, ElementsAre(201, 202));
}

TEST_F(AquaEditorScene, PathsAndWaypointsGiveTheirGizmos) {
    const auto count = [](const std::vector<GizmoShape>& shapes, GizmoShape::Kind kind) {
        return std::ranges::count(shapes, kind, &GizmoShape::kind);
    };
    const auto path = std::make_shared<FishPathData>();
    path->Label = "river";
    path->loop = 0;
    path->waypoints = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
    const Handle<FishPath> drawn = FishPath::CreateFishPathFromData(path, Group("Path"));
    // Three points in an open path need two lines; closing the loop adds the one from the last
    // point to the first.
    EXPECT_EQ(count(drawn->DrawGizmos(), GizmoShape::Kind::Line), 2);
    drawn->loop = true;
    const auto shapes = drawn->DrawGizmos();
    EXPECT_EQ(count(shapes, GizmoShape::Kind::Line), 3);
    EXPECT_EQ(count(shapes, GizmoShape::Kind::Sphere), 3);
    EXPECT_EQ(shapes.front().text, "Path:[river]");
    drawn->ResetFishPath();
    // Names count from 1, so the waypoint at index 2 is wp_3.
    EXPECT_EQ(drawn->waypoints[2]->Owner().Name(), "wp_3");

    // A fresh set has a dist of 3. Points 2.5 apart are joined, with two lines for the pair, and
    // points exactly 3 apart are not: the limit itself is outside.
    for (const auto& [apart, lines] : {std::pair(2.5f, 2), std::pair(3.0f, 0)}) {
        const auto set = std::make_shared<WaypointData>();
        set->waypoints = {{0, 0, 0}, {apart, 0, 0}};
        EXPECT_EQ(
            count(Waypoint::CreateWaypointFromData(set, Group("Path"))->DrawGizmos(), GizmoShape::Kind::Line),
            lines)
            << apart;
    }
    AquaRoot::displayWaypoint = false;
    const auto set = std::make_shared<WaypointData>();
    set->waypoints = {{0, 0, 0}};
    EXPECT_TRUE(Waypoint::CreateWaypointFromData(set, Group("Path"))->DrawGizmos().empty());
    // The flag is static and would otherwise stay off for later tests.
    AquaRoot::displayWaypoint = true;
}

} // namespace
} // namespace Game::Tools::AquaEditor
