/*
 * Adds the waypoints to the base's vectors; each load replaces the list rather than adding to it.
 */
#include "game/tools/aqua/WaypointData.h"

namespace Game::Tools::AquaEditor {

void WaypointData::LoadData(const pugi::xml_node& element) {
    EntityData::LoadData(element);
    waypoints = LoadPoints(element);
}

void WaypointData::ExportData(pugi::xml_node& element) const {
    EntityData::ExportData(element);
    ExportPoints(element, waypoints);
}

} // namespace Game::Tools::AquaEditor
