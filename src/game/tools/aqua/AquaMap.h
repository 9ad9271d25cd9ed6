#pragma once

#include "game/tools/aqua/BuildingData.h"
#include "game/tools/aqua/ColliderData.h"
#include "game/tools/aqua/FishPathData.h"
#include "game/tools/aqua/WaypointData.h"

#include <filesystem>
#include <string_view>

namespace Game::Tools::AquaEditor {

/// A whole map as the editor keeps it: the root "Map" with the groups "Buildings", "Collider", "FishPath"
/// and "Waypoint", each holding an element "Entity" for each of its records.
struct AquaMap {
    std::vector<std::shared_ptr<BuildingData>> buildings;
    std::vector<std::shared_ptr<ColliderData>> colliders;
    std::vector<std::shared_ptr<FishPathData>> fishPaths;
    std::vector<std::shared_ptr<WaypointData>> waypoints;

    std::string ToXml() const;
    /// Throws FormatError for bytes that are no XML document or have no "Map" root, and what a record's load
    /// throws. A missing group is an empty one.
    static AquaMap FromXml(std::string_view bytes);

    /// Replaces the file whole. Throws IoError.
    void Save(const std::filesystem::path& path) const;
    static AquaMap Load(const std::filesystem::path& path);
};

} // namespace Game::Tools::AquaEditor
