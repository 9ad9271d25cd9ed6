#pragma once

#include "game/tools/aqua/EntityData.h"

namespace Game::Tools::AquaEditor {

/// A path that fish swim along, through its points.
///
/// It has a label of its own beside the inherited one, and both go to the one attribute "Label": the
/// inherited one wins when it is set, and a load gives both the attribute's text. Map files rely on that.
class FishPathData final : public EntityRecord<FishPathData> {
public:
    FishPathData() : EntityRecord(e_EntityType::FishPath) {}

    void LoadData(const pugi::xml_node& element) override;
    void ExportData(pugi::xml_node& element) const override;

    static auto Members() {
        using namespace RecordMembers;
        return std::tuple_cat(std::tuple(Field("loop", &FishPathData::loop, DataSerializeAttribute()),
                                         Field("Label", &FishPathData::Label, DataSerializeAttribute())),
                              EntityData::Members());
    }

    Handle<SceneObject> Go;
    /// Empty without an element; a load without one gives an empty list.
    std::optional<std::vector<SerializableVector3>> waypoints;
    /// 1 when the last point leads back to the first.
    std::int32_t loop = 1;
    std::string Label;
};

} // namespace Game::Tools::AquaEditor
