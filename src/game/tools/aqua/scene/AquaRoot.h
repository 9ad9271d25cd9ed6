#pragma once

#include "engine/scene/Behaviour.h"
#include "game/tools/aqua/AquaEnums.h"

namespace Game::Tools::AquaEditor {

/// The root of the map editor's scene. Once its direct children "Locator" and "Building" exist, it pins
/// them at the origin, unturned and at unit scale, so that the entities under them keep world placements.
class AquaRoot final : public Behaviour {
public:
    /// Which kinds of entity draw their gizmos, for the whole editor.
    static inline bool displayBuilding = true;
    static inline bool displayLocator = true;
    static inline bool displayWaypoint = true;
    static inline bool displayFishPath = true;
    static inline bool displayCollider = true;
    static inline e_EntityGroupName markGroup = e_EntityGroupName::NONE;

private:
    void OnUpdate() override;
    static void Pin(const Transform& root, const char* name, Handle<Transform>& found);

    Handle<Transform> LocatorRoot;
    Handle<Transform> BuildingRoot;
};

} // namespace Game::Tools::AquaEditor
