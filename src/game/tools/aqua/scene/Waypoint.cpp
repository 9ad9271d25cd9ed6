/*
 * Turns a waypoint record into an object with point children and draws the links between them. The
 * links are not stored: DrawGizmos derives them from the distances each time, so moving a point or
 * changing `dist` changes them at once. Points come from the record on loading and from the
 * hierarchy on ResetWaypoints, while OnUpdate writes back only the placement and `dist`.
 */
#include "game/tools/aqua/scene/Waypoint.h"

#include "engine/scene/types/RegisterType.h"
#include "game/tools/aqua/scene/AquaRoot.h"
#include "game/tools/aqua/scene/Placement.h"
#include "game/tools/aqua/scene/PointList.h"

namespace Game::Tools::AquaEditor {
namespace {

const RegisterType<Waypoint, Behaviour> registered("AquaEditor.Waypoint");

} // namespace

void Waypoint::Describe(TypeBuilder<Waypoint>& type) {
    type.Field<&Waypoint::dist>("dist").Field<&Waypoint::highlight>("highlight");
}

Handle<Waypoint> Waypoint::Create(const std::shared_ptr<WaypointData>& data, const Handle<Transform>& root) {
    const Handle<Waypoint> set = SceneObject::Create("Waypoint", root)->AddComponent<Waypoint>();
    set->data = data;
    return set;
}

std::shared_ptr<WaypointData> Waypoint::CreateNewWaypoint(std::int32_t, const Handle<Transform>& root) {
    const auto data = std::make_shared<WaypointData>();
    data->Go = Create(data, root)->Owner();
    return data;
}

Handle<Waypoint> Waypoint::CreateWaypointFromData(const std::shared_ptr<WaypointData>& data,
                                                  const Handle<Transform>& root) {
    const Handle<Waypoint> set = Create(data, root);
    // Must be taken over before the first update, which would otherwise write the default 3 into
    // the record.
    set->dist = data->dist;
    if (data->waypoints)
        set->waypoints = PointList::Create(set->Owner().GetTransform(), *data->waypoints);
    data->Go = set->Owner();
    return set;
}

void Waypoint::ResetWaypoints() {
    // Replaces the whole list, so points deactivated since the last reset drop out and new
    // children join.
    waypoints = PointList::Collect(Owner().GetTransform());
}

std::vector<GizmoShape> Waypoint::DrawGizmos() const {
    std::vector<GizmoShape> shapes;
    const std::vector<Vector3> points = PointList::Positions(waypoints);
    if (!AquaRoot::displayWaypoint || points.empty())
        return shapes;
    const Color yellow(1, 0.92156863f, 0.015686275f, 1);
    const Color grey(0.5f, 0.5f, 0.5f, 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        shapes.push_back(
            {GizmoShape::Kind::Sphere, highlight ? yellow : grey, points[i], {}, highlight ? 0.1f : 0.05f});
        // Every point is tested against all others, so the work grows with the square of the
        // count: 4 points take 12 distance tests.
        for (std::size_t j = 0; j < points.size(); ++j) {
            // The limit itself does not link: with `dist` 3 and points at 0, 2 and 5 on one axis,
            // 0 and 2 are joined, but 2 and 5, exactly 3 apart, are not.
            if (j != i && Vector3::Distance(points[i], points[j]) < dist)
                shapes.push_back(
                    {GizmoShape::Kind::Line, highlight ? Color(0, 1, 0, 1) : grey, points[i], points[j]});
        }
    }
    return shapes;
}

void Waypoint::OnUpdate() {
    Transform& transform = Owner().GetTransform();
    // Pinned first, so the record receives the pinned placement.
    PointList::Pin(transform);
    if (!data)
        return;
    Placement::WriteBack(transform, *data);
    data->dist = dist;
}

} // namespace Game::Tools::AquaEditor
