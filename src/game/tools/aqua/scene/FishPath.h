#pragma once

#include "engine/scene/Behaviour.h"
#include "game/tools/aqua/FishPathData.h"
#include "game/tools/aqua/scene/GizmoShape.h"

namespace Game::Tools::AquaEditor {

/// A fish path in the editor's scene: point objects under an object pinned at the origin. It writes its
/// placement, `loop` and label back into its record every frame; the points reach the record only through
/// the editor. Main thread only.
class FishPath final : public Behaviour {
public:
    static void Describe(TypeBuilder<FishPath>& type);

    /// A new "FishPath" under the root. Its record keeps the EntityID 0 until the editor numbers it.
    static std::shared_ptr<FishPathData> CreateNewFishPath(std::int32_t ID, const Handle<Transform>& root);
    /// "FishPath_<EntityID>", with a child "wp" at each of the record's points.
    static Handle<FishPath> CreateFishPathFromData(const std::shared_ptr<FishPathData>& data,
                                                   const Handle<Transform>& root);

    /// Takes the active objects below as the points, renamed "wp_1", "wp_2" and on.
    void ResetFishPath();

    /// While AquaRoot::displayFishPath is on: the label at the first point, a sphere at each point and the
    /// lines between them, closing the loop if there is one.
    std::vector<GizmoShape> DrawGizmos() const;

    std::shared_ptr<FishPathData> data;
    std::vector<Handle<Transform>> waypoints;
    bool loop = true;
    bool highlight = false;
    std::string Label;

private:
    static Handle<FishPath> Create(const std::shared_ptr<FishPathData>& data, const Handle<Transform>& root);

    void OnUpdate() override;
    void OnDestroy() override;
};

} // namespace Game::Tools::AquaEditor
