#pragma once

namespace pugi {
class xml_node;
}

namespace Game {

/// A record that loads itself from an element and writes itself into one. The record reader and writer leave
/// members of such a type alone.
class IXmlElement {
public:
    virtual ~IXmlElement() = default;

    virtual void LoadData(const pugi::xml_node& element) = 0;
    virtual void ExportData(pugi::xml_node& element) const = 0;
};

} // namespace Game
