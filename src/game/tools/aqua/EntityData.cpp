/*
 * Holds what the map's records share: their attributes, their placement vectors and the helpers
 * with which the record classes read and write further vectors and point lists. A load takes the
 * attributes through the record class first, then checks the children, then reads the vectors.
 */
#include "game/tools/aqua/EntityData.h"

#include "game/tools/editor/NotiDispatcher.h"

#include <pugixml.hpp>

#include <cmath>

namespace Game::Tools::AquaEditor {
namespace {

void RefuseNonElements(const pugi::xml_node& element) {
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() != pugi::node_element)
            throw CastError(
                Format("the element \"{0}\" holds something other than elements", element.name()));
    }
}

} // namespace

void EntityData::init(std::int32_t id, const Handle<SceneObject>&) {
    EntityID = id;
}

void EntityData::OnDispose() {
    NotiDispatcher::Dispatch(Notis_Editor::DestroyEntity, Value(shared_from_this()));
}

float EntityData::YawOf(const std::optional<SerializableVector3>& direction) {
    // A z of -0 also passes as 0 here; without this test atan2 would turn it into 180 degrees.
    if (!direction || (direction->x == 0 && direction->z == 0))
        return 0;
    // With x as the first argument the angle counts from +z towards +x: (1, 0, 0) gives 90, and
    // (-1, 0, 0) gives -90, which the next line turns into 270.
    const float degrees = std::atan2(direction->x, direction->z) * 180 / std::numbers::pi_v<float>;
    return degrees < 0 ? degrees + 360 : degrees;
}

float EntityData::MaxOf(const std::optional<SerializableVector3>& vector) {
    // Signs count: (-2, -1, -3) gives -1, not 3.
    return vector ? std::max({vector->x, vector->y, vector->z}) : 0;
}

void EntityData::LoadData(const pugi::xml_node& element) {
    LoadAttributes(element);
    // Checks all children before the first vector is read, so a refused record has its new
    // attributes but still its old vectors.
    RefuseNonElements(element);
    LoadVector(element, "pos", pos);
    LoadVector(element, "dir", dir);
    LoadVector(element, "scale", scale);
}

void EntityData::ExportData(pugi::xml_node& element) const {
    ExportAttributes(element);
    ExportVector(element, "pos", pos);
    ExportVector(element, "dir", dir);
    ExportVector(element, "scale", scale);
}

void EntityData::ExportVector(pugi::xml_node& element, const char* name,
                              const std::optional<SerializableVector3>& vector) {
    if (!vector)
        return;
    pugi::xml_node child = element.append_child(name);
    vector->ExportData(child);
}

void EntityData::LoadVector(const pugi::xml_node& element, const char* name,
                            std::optional<SerializableVector3>& vector) {
    for (const pugi::xml_node& child : element.children(name)) {
        // Drops the old vector before the new one is read, so a number that fails to read does not
        // bring the old one back.
        vector.emplace();
        vector->LoadData(child);
    }
}

std::vector<SerializableVector3> EntityData::LoadPoints(const pugi::xml_node& element) {
    std::vector<SerializableVector3> points;
    for (const pugi::xml_node& list : element.children("waypoints")) {
        // The check in LoadData covers only the record's direct children, so each list needs its
        // own.
        RefuseNonElements(list);
        for (const pugi::xml_node& point : list.children())
            points.emplace_back().LoadData(point);
    }
    return points;
}

void EntityData::ExportPoints(pugi::xml_node& element,
                              const std::optional<std::vector<SerializableVector3>>& points) {
    // An empty list still writes an empty "waypoints" element; only an absent one writes nothing.
    if (!points)
        return;
    pugi::xml_node list = element.append_child("waypoints");
    for (const SerializableVector3& point : *points) {
        pugi::xml_node child = list.append_child("point");
        point.ExportData(child);
    }
}

} // namespace Game::Tools::AquaEditor
