/*
 * Finds, sets and converts single XML attributes, the steps on which the header's record templates
 * are built.
 */
#include "game/datapool/records/CXmlHelper.h"

#include <pugixml.hpp>

namespace Game::CXmlHelper {

std::optional<std::string> FindAttribute(const pugi::xml_node& element, const std::string& name) {
    const pugi::xml_attribute attribute = element.attribute(name.c_str());
    // Presence decides, not content: an attribute written as "" comes back as an empty string, not
    // as nothing.
    return attribute ? std::optional<std::string>(attribute.value()) : std::nullopt;
}

void SetAttribute(pugi::xml_node& element, const std::string& name, const std::string& value) {
    pugi::xml_attribute attribute = element.attribute(name.c_str());
    if (!attribute)
        attribute = element.append_attribute(name.c_str());
    if (!attribute.set_value(value.c_str()))
        throw NullError(Format("there is no element to take the attribute \"{0}\"", name));
}

FFloat GetAttributeFFloat(const pugi::xml_node& element, const std::string& name) {
    // FFloat is not a FixedPointKind, so GetAttribute would log it as unsupported; an absent
    // attribute is deserialized from "".
    return Deserialized<FFloat>(GetAttributeStr(element, name));
}

} // namespace Game::CXmlHelper
