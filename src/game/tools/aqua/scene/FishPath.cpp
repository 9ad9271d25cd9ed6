/*
 * Turns a fish path record into an object with point children, draws it, and keeps the record's
 * simple values current. Loading fills the point list through PointList, and ResetFishPath
 * rebuilds it from the hierarchy after points were added, removed or reordered. DrawGizmos reads
 * that list alone, so new children stay undrawn until the next reset. Neither a reset nor an
 * update touches the record's waypoints.
 */
#include "game/tools/aqua/scene/FishPath.h"

#include "engine/scene/types/RegisterType.h"
#include "game/tools/aqua/scene/AquaRoot.h"
#include "game/tools/aqua/scene/DebugDrawUtil.h"
#include "game/tools/aqua/scene/Placement.h"
#include "game/tools/aqua/scene/PointList.h"

namespace Game::Tools::AquaEditor {
namespace {

const RegisterType<FishPath, Behaviour> registered("AquaEditor.FishPath");

} // namespace

void FishPath::Describe(TypeBuilder<FishPath>& type) {
    type.Field<&FishPath::loop>("loop")
        .Field<&FishPath::highlight>("highlight")
        .Field<&FishPath::Label>("Label");
}

Handle<FishPath> FishPath::Create(const std::shared_ptr<FishPathData>& data, const Handle<Transform>& root) {
    const Handle<FishPath> path = SceneObject::Create("FishPath", root)->AddComponent<FishPath>();
    path->data = data;
    return path;
}

std::shared_ptr<FishPathData> FishPath::CreateNewFishPath(std::int32_t, const Handle<Transform>& root) {
    const auto data = std::make_shared<FishPathData>();
    data->Go = Create(data, root)->Owner();
    return data;
}

Handle<FishPath> FishPath::CreateFishPathFromData(const std::shared_ptr<FishPathData>& data,
                                                  const Handle<Transform>& root) {
    const Handle<FishPath> path = Create(data, root);
    path->Owner().SetName("FishPath_" + std::to_string(data->EntityID));
    // Only 1 means closed. The update writes back 1 or 0, so a record holding 2 loads as open and
    // becomes 0.
    path->loop = data->loop == 1;
    path->Label = data->Label;
    if (data->waypoints)
        path->waypoints = PointList::Create(path->Owner().GetTransform(), *data->waypoints);
    data->Go = path->Owner();
    return path;
}

void FishPath::ResetFishPath() {
    waypoints = PointList::Collect(Owner().GetTransform());
}

std::vector<GizmoShape> FishPath::DrawGizmos() const {
    std::vector<GizmoShape> shapes;
    if (!AquaRoot::displayFishPath)
        return shapes;
    // Destroyed points are already left out here, so with points A, B and C and B deleted, the
    // line runs straight from A to C.
    const std::vector<Vector3> points = PointList::Positions(waypoints);
    const Color yellow(1, 0.92156863f, 0.015686275f, 1);
    if (points.size() >= 2 && !Label.empty())
        shapes.push_back(DebugDrawUtil::DrawString("Path:[" + Label + "]", points[0],
                                                   highlight ? yellow : Color(0, 1, 0, 1)));
    const Color line = highlight ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        shapes.push_back({GizmoShape::Kind::Sphere,
                          highlight ? yellow : Color(0, 1, 1, 1),
                          points[i],
                          {},
                          highlight ? 0.1f : 0.05f});
        if (i + 1 < points.size())
            shapes.push_back({GizmoShape::Kind::Line, line, points[i], points[i + 1]});
        if (loop && i + 1 == points.size())
            shapes.push_back({GizmoShape::Kind::Line, line, points[0], points[i]});
    }
    return shapes;
}

void FishPath::OnUpdate() {
    Transform& transform = Owner().GetTransform();
    // Pinned before the write-back, so the record holds the origin and unit scale even if the
    // object was dragged since the last frame.
    PointList::Pin(transform);
    if (!data)
        return;
    Placement::WriteBack(transform, *data);
    data->loop = loop ? 1 : 0;
    // An empty label leaves the record's label as it was.
    if (!Label.empty())
        data->Label = Label;
}

void FishPath::OnDestroy() {
    if (data)
        data->OnDispose();
}

} // namespace Game::Tools::AquaEditor
