#pragma once

#include "game/core/Prelude.h"
#include "game/datapool/records/IXmlElement.h"

#include <cstdint>
#include <memory>
#include <string>

namespace pugi {
class xml_document;
}

namespace Game {

/// Loads XML documents through the text loader, anew at each call. An element keeps its document alive. Every
/// operation throws FormatError, naming the path, for a document that is empty or not well formed.
class CDataHelper {
public:
    static std::shared_ptr<pugi::xml_document> GetXmlDocument(const std::string& path);
    static std::shared_ptr<pugi::xml_node> GetXmlRoot(const std::string& path);

    /// The root's first child element with this "id" attribute, an absent one counting as 0. Logs an error
    /// and gives null when there is none.
    static std::shared_ptr<pugi::xml_node> GetXmlElementByID(const std::string& path, std::uint32_t id);
    /// Loads the record from that element, if there are both.
    static void GetXmlElementByID(const std::string& path, std::uint32_t id, IXmlElement* record);
};

} // namespace Game
