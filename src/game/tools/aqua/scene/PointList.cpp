/*
 * Creates, gathers and reads the child objects that stand for points, for the path and waypoint
 * components alike.
 */
#include "game/tools/aqua/scene/PointList.h"

#include "engine/scene/SceneObject.h"

namespace Game::Tools::AquaEditor::PointList {

std::vector<Handle<Transform>> Create(Transform& owner, const std::vector<SerializableVector3>& points) {
    std::vector<Handle<Transform>> created;
    for (const SerializableVector3& point : points) {
        const Handle<SceneObject> object = SceneObject::Create("wp", owner);
        // Set after parenting and in world space, so the point lands where the record says
        // whatever the owner's placement is.
        object->GetTransform().SetPosition(point);
        created.emplace_back(object->GetTransform());
    }
    return created;
}

std::vector<Handle<Transform>> Collect(Transform& owner) {
    std::vector<Handle<Transform>> points;
    int counter = 0;
    owner.Owner().Walk(false, [&](SceneObject& object) {
        if (&object == &owner.Owner() || !object.IsActiveInHierarchy())
            return;
        // Counted only for accepted objects, so numbers have no gaps: with the second of three
        // children inactive, the first and third become "wp_1" and "wp_2".
        object.SetName("wp_" + std::to_string(++counter));
        points.emplace_back(object.GetTransform());
    });
    return points;
}

std::vector<Vector3> Positions(const std::vector<Handle<Transform>>& points) {
    std::vector<Vector3> positions;
    for (const Handle<Transform>& point : points) {
        // Skipping shifts later entries, so an index here may differ from the index in the handle
        // list.
        if (point)
            positions.push_back(point->Position());
    }
    return positions;
}

void Pin(Transform& owner) {
    owner.SetPosition({});
    owner.SetRotation(Quaternion());
    owner.SetLocalScale(Vector3::One());
}

} // namespace Game::Tools::AquaEditor::PointList
