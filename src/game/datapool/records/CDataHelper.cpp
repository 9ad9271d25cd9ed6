/*
 * Parses XML files with pugixml and hands out single elements of them. The lookups all start from
 * GetXmlDocument, and Share then ties the element found to its document, because a pugixml node is
 * only a handle into memory that the document owns.
 */
#include "game/datapool/records/CDataHelper.h"

#include "game/datapool/records/CXmlHelper.h"
#include "game/filesystem/text/CTextLoader.h"

#include <pugixml.hpp>

namespace Game {
namespace {

bool IsElement(pugi::xml_node node) {
    return node.type() == pugi::node_element;
}

std::shared_ptr<pugi::xml_node> Share(std::shared_ptr<pugi::xml_document> document, pugi::xml_node element) {
    const auto both =
        std::make_shared<std::pair<decltype(document), pugi::xml_node>>(std::move(document), element);
    // This pointer leads to the node but counts references to the pair, which holds the document
    // too. A node copied out of it does not keep the document alive.
    return {both, &both->second};
}

} // namespace

std::shared_ptr<pugi::xml_document> CDataHelper::GetXmlDocument(const std::string& path) {
    const std::string text = CTextLoader::LoadAllText(path);
    // The text is this function's own string, so the file can be unloaded before parsing.
    CTextLoader::UnloadFile(path);

    const auto document = std::make_shared<pugi::xml_document>();
    const auto result =
        document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    // Text without any element fails here as well, so the callers below do get a root.
    if (!result)
        throw FormatError(
            Format("{0} is not valid XML: {1} at byte {2}", path, result.description(), result.offset));
    // The parser lets further roots through, and their records would never be found.
    if (std::count_if(document->begin(), document->end(), IsElement) > 1)
        throw FormatError(Format("{0} is not valid XML: it has more than one root element", path));
    return document;
}

std::shared_ptr<pugi::xml_node> CDataHelper::GetXmlRoot(const std::string& path) {
    const auto document = GetXmlDocument(path);
    return Share(document, document->document_element());
}

std::shared_ptr<pugi::xml_node> CDataHelper::GetXmlElementByID(const std::string& path, std::uint32_t id) {
    const auto document = GetXmlDocument(path);
    for (const pugi::xml_node child : document->document_element()) {
        // Text between elements is a child node too; without the type test it would match an id of
        // 0.
        if (IsElement(child) && CXmlHelper::GetAttributeU32(child, "id") == id)
            return Share(document, child);
    }
    CLogger::LogError(Format("Failed to find xml element by id: {0}", id));
    return nullptr;
}

void CDataHelper::GetXmlElementByID(const std::string& path, std::uint32_t id, IXmlElement* record) {
    // Tested first, so that no file is loaded in vain.
    if (!record)
        return;
    // The document may go when `element` does, so a record must not keep the node it is given.
    if (const auto element = GetXmlElementByID(path, id))
        record->LoadData(*element);
}

} // namespace Game
