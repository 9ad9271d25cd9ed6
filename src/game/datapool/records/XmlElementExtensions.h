#pragma once

#include <cstdint>
#include <string>

namespace pugi {
class xml_node;
}

/// Attribute readers that never fail: what is absent or does not parse is "", false or 0.
namespace Game::XmlElementExtensions {

/// The value, with "empty" as "".
std::string GetAttributeCheckEmpty(const pugi::xml_node& element, const std::string& name);
bool GetAttributeToBool(const pugi::xml_node& element, const std::string& name);
std::int32_t GetAttributeToInteger(const pugi::xml_node& element, const std::string& name);
float GetAttributeToFloat(const pugi::xml_node& element, const std::string& name);

} // namespace Game::XmlElementExtensions
