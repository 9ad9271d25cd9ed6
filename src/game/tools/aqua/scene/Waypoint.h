#pragma once

#include "engine/scene/Behaviour.h"
#include "game/tools/aqua/WaypointData.h"
#include "game/tools/aqua/scene/GizmoShape.h"

namespace Game::Tools::AquaEditor {

/// A set of waypoints in the editor's scene: point objects under an object pinned at the origin, linked
/// where two lie closer than `dist`. It writes its placement and `dist` back every frame, and announces
/// nothing when destroyed. Main thread only.
class Waypoint final : public Behaviour {
public:
    static void Describe(TypeBuilder<Waypoint>& type);

    /// A new "Waypoint" under the root. Its record keeps the EntityID 0 until the editor numbers it.
    static std::shared_ptr<WaypointData> CreateNewWaypoint(std::int32_t ID, const Handle<Transform>& root);
    /// "Waypoint", with a child "wp" at each of the record's points.
    static Handle<Waypoint> CreateWaypointFromData(const std::shared_ptr<WaypointData>& data,
                                                   const Handle<Transform>& root);

    /// Takes the active objects below as the points, renamed "wp_1", "wp_2" and on.
    void ResetWaypoints();

    /// While AquaRoot::displayWaypoint is on: a sphere at each point, and a line from each point to every
    /// other that lies closer than `dist`, so each close pair is drawn both ways.
    std::vector<GizmoShape> DrawGizmos() const;

    std::shared_ptr<WaypointData> data;
    std::vector<Handle<Transform>> waypoints;
    float dist = 3;
    bool highlight = false;

private:
    static Handle<Waypoint> Create(const std::shared_ptr<WaypointData>& data, const Handle<Transform>& root);

    void OnUpdate() override;
};

} // namespace Game::Tools::AquaEditor
