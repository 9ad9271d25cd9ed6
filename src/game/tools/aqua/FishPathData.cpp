/*
 * Adds the path's points to what the base loads and exports; a load replaces the whole list.
 */
#include "game/tools/aqua/FishPathData.h"

namespace Game::Tools::AquaEditor {

void FishPathData::LoadData(const pugi::xml_node& element) {
    EntityData::LoadData(element);
    waypoints = LoadPoints(element);
}

void FishPathData::ExportData(pugi::xml_node& element) const {
    EntityData::ExportData(element);
    ExportPoints(element, waypoints);
}

} // namespace Game::Tools::AquaEditor
