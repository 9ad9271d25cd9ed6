#pragma once

#include "game/tools/aqua/EntityData.h"

namespace Game::Tools::AquaEditor {

/// A set of waypoints, linked where two lie closer than `dist`.
class WaypointData final : public EntityRecord<WaypointData> {
public:
    WaypointData() : EntityRecord(e_EntityType::Waypoint) {}

    void LoadData(const pugi::xml_node& element) override;
    void ExportData(pugi::xml_node& element) const override;

    static auto Members() {
        using namespace RecordMembers;
        return std::tuple_cat(std::tuple(Field("dist", &WaypointData::dist, DataSerializeAttribute())),
                              EntityData::Members());
    }

    Handle<SceneObject> Go;
    float dist = 3;
    /// Empty without an element; a load without one gives an empty list.
    std::optional<std::vector<SerializableVector3>> waypoints;
};

} // namespace Game::Tools::AquaEditor
