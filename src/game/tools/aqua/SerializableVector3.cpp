/*
 * Formats a vector for display, and passes loading and export on to CXmlHelper, which takes the
 * attributes from the Members() list.
 */
#include "game/tools/aqua/SerializableVector3.h"

#include "game/datapool/records/CXmlHelper.h"

#include <pugixml.hpp>

namespace Game::Tools::AquaEditor {

std::string SerializableVector3::ToString() const {
    return Format("[{0}, {1}, {2}]", x, y, z);
}

void SerializableVector3::LoadData(const pugi::xml_node& element) {
    CXmlHelper::DeserializeObjectFromXml(element, *this);
}

void SerializableVector3::ExportData(pugi::xml_node& element) const {
    CXmlHelper::SerializeObjectDataToXml(element, *this);
}

} // namespace Game::Tools::AquaEditor
