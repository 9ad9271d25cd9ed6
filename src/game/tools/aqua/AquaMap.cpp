/*
 * Turns a map into indented UTF-8 XML and back, one group element for each of the four record
 * lists. Both directions go through a template over the record class, which leaves the content of
 * an "Entity" to the record's own ExportData and LoadData. Save and Load add the file access
 * around ToXml and FromXml.
 */
#include "game/tools/aqua/AquaMap.h"

#include "base/io/Files.h"
#include "game/tools/aqua/Consts.h"

#include <pugixml.hpp>

#include <sstream>

namespace Game::Tools::AquaEditor {
namespace {

constexpr const char* kEntity = "Entity";

template <class Record>
void ExportGroup(pugi::xml_node& map, const char* name, const std::vector<std::shared_ptr<Record>>& records) {
    // Appended even for an empty list, so a written map has all four groups.
    pugi::xml_node group = map.append_child(name);
    for (const auto& record : records) {
        pugi::xml_node element = group.append_child(kEntity);
        record->ExportData(element);
    }
}

template <class Record>
std::vector<std::shared_ptr<Record>> LoadGroup(const pugi::xml_node& map, const char* name) {
    std::vector<std::shared_ptr<Record>> records;
    // A missing group is a null node here, whose children are an empty range, so the loop does not
    // run.
    for (const pugi::xml_node& element : map.child(name).children(kEntity))
        records.emplace_back(std::make_shared<Record>())->LoadData(element);
    return records;
}

} // namespace

std::string AquaMap::ToXml() const {
    pugi::xml_document document;
    pugi::xml_node map = document.append_child(Consts::XMLNODE_NAME_MAP);
    ExportGroup(map, Consts::XMLNODE_NAME_BUILDING, buildings);
    ExportGroup(map, Consts::XMLNODE_NAME_COLLIDER, colliders);
    ExportGroup(map, Consts::XMLNODE_NAME_FISHPATH, fishPaths);
    ExportGroup(map, Consts::XMLNODE_NAME_WAYPOINT, waypoints);
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}

AquaMap AquaMap::FromXml(std::string_view bytes) {
    pugi::xml_document document;
    // With parse_comments a comment stays in the tree as a node. Inside an "Entity" it makes the
    // record's load throw CastError; between entities it is passed over, since LoadGroup picks
    // children by name.
    const pugi::xml_parse_result parsed = document.load_buffer(
        bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_comments, pugi::encoding_utf8);
    if (!parsed)
        throw FormatError(std::string("the map is no XML document: ") + parsed.description());
    const pugi::xml_node map = document.child(Consts::XMLNODE_NAME_MAP);
    if (!map)
        throw FormatError("the map has no \"Map\" element");
    AquaMap loaded;
    // Groups are found by name, so their order in the document is free.
    loaded.buildings = LoadGroup<BuildingData>(map, Consts::XMLNODE_NAME_BUILDING);
    loaded.colliders = LoadGroup<ColliderData>(map, Consts::XMLNODE_NAME_COLLIDER);
    loaded.fishPaths = LoadGroup<FishPathData>(map, Consts::XMLNODE_NAME_FISHPATH);
    loaded.waypoints = LoadGroup<WaypointData>(map, Consts::XMLNODE_NAME_WAYPOINT);
    return loaded;
}

void AquaMap::Save(const std::filesystem::path& path) const {
    WriteFile(path, ToXml());
}

AquaMap AquaMap::Load(const std::filesystem::path& path) {
    return FromXml(ReadFile(path));
}

} // namespace Game::Tools::AquaEditor
