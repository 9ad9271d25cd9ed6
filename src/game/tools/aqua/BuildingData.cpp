/*
 * Adds the collider box and the hang point to the vectors that the base loads and exports.
 */
#include "game/tools/aqua/BuildingData.h"

namespace Game::Tools::AquaEditor {

void BuildingData::LoadData(const pugi::xml_node& element) {
    // First, because the base refuses children that are no elements before any vector is read, the
    // five below included.
    EntityData::LoadData(element);
    LoadVector(element, "colliderCenter", colliderCenter);
    LoadVector(element, "colliderSize", colliderSize);
    LoadVector(element, "ht_pos", ht_pos);
    LoadVector(element, "ht_dir", ht_dir);
    LoadVector(element, "ht_scale", ht_scale);
}

void BuildingData::ExportData(pugi::xml_node& element) const {
    EntityData::ExportData(element);
    ExportVector(element, "colliderCenter", colliderCenter);
    ExportVector(element, "colliderSize", colliderSize);
    ExportVector(element, "ht_pos", ht_pos);
    ExportVector(element, "ht_dir", ht_dir);
    ExportVector(element, "ht_scale", ht_scale);
}

} // namespace Game::Tools::AquaEditor
