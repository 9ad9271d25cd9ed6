/*
 * Adds the collider's centre and size to the vectors that the base loads and exports, each as a
 * child element that is left out when absent.
 */
#include "game/tools/aqua/ColliderData.h"

namespace Game::Tools::AquaEditor {

void ColliderData::LoadData(const pugi::xml_node& element) {
    EntityData::LoadData(element);
    LoadVector(element, "colliderCenter", colliderCenter);
    LoadVector(element, "colliderSize", colliderSize);
}

void ColliderData::ExportData(pugi::xml_node& element) const {
    EntityData::ExportData(element);
    ExportVector(element, "colliderCenter", colliderCenter);
    ExportVector(element, "colliderSize", colliderSize);
}

} // namespace Game::Tools::AquaEditor
