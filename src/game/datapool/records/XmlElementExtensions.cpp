/*
 * Reads attributes without reporting failure: pugixml gives "" for a missing one, which then takes
 * the same path as a malformed text. Callers therefore can't tell either from a real "", false or
 * 0.
 */
#include "game/datapool/records/XmlElementExtensions.h"

#include "game/datapool/records/ValueText.h"

#include <pugixml.hpp>

namespace Game::XmlElementExtensions {

std::string GetAttributeCheckEmpty(const pugi::xml_node& element, const std::string& name) {
    return std::string(ValueText::CheckEmpty(element.attribute(name.c_str()).value()));
}

bool GetAttributeToBool(const pugi::xml_node& element, const std::string& name) {
    return ValueText::TryBool(element.attribute(name.c_str()).value()).value_or(false);
}

std::int32_t GetAttributeToInteger(const pugi::xml_node& element, const std::string& name) {
    return ValueText::NumberOrZero<std::int32_t>(element.attribute(name.c_str()).value());
}

float GetAttributeToFloat(const pugi::xml_node& element, const std::string& name) {
    // Thousands separators are accepted here, so "1,250.5" reads as 1250.5.
    return ValueText::NumberOrZero<float>(element.attribute(name.c_str()).value());
}

} // namespace Game::XmlElementExtensions
