/*
 * Leaves reading and writing to CXmlHelper, which goes by the Members() list, so the set of
 * attributes is changed there and not here.
 */
#include "game/tools/aqua/SerializableQuaternion.h"

#include "game/datapool/records/CXmlHelper.h"

#include <pugixml.hpp>

namespace Game::Tools::AquaEditor {

std::string SerializableQuaternion::ToString() const {
    return Format("[{0}, {1}, {2},{3}]", x, y, z, w);
}

void SerializableQuaternion::LoadData(const pugi::xml_node& element) {
    CXmlHelper::DeserializeObjectFromXml(element, *this);
}

void SerializableQuaternion::ExportData(pugi::xml_node& element) const {
    CXmlHelper::SerializeObjectDataToXml(element, *this);
}

} // namespace Game::Tools::AquaEditor
