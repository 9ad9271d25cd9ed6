#pragma once

#include "engine/scene/Handle.h"
#include "game/datapool/records/CXmlHelper.h"
#include "game/tools/aqua/AquaEnums.h"
#include "game/tools/aqua/SerializableVector3.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Game::Tools::AquaEditor {

/// The base of the map's records. Its attributes are "EntityID", "m_Type", "Label" and "GroupID", after
/// those of the record's own class; its children are "pos", "dir" and "scale". An absent vector writes no
/// element, and an element that a load does not find leaves the vector as it was. Main thread only.
class EntityData : public IXmlElement, public std::enable_shared_from_this<EntityData> {
public:
    e_EntityType GetEntityDataType() const { return m_Type; }
    std::int32_t GetID() const { return EntityID; }
    void init(std::int32_t id, const Handle<SceneObject>& owner);

    /// Tells the tools' listeners of Notis_Editor::DestroyEntity, with this record, that its scene object is
    /// gone. The record must be held by a shared_ptr.
    void OnDispose();

    /// The yaw in degrees, in [0, 360), of looking along `dir`: 0 for +z, 90 for +x. An absent or vertical
    /// direction gives 0.
    float GetEulerAngleY() const { return YawOf(dir); }
    /// The largest component of `scale`; an absent scale counts as zero.
    float GetMaxScale() const { return MaxOf(scale); }

    /// Throws FormatError or RangeError for a number that does not read, and CastError for a child that is
    /// no element. What was read before stays.
    void LoadData(const pugi::xml_node& element) override;
    void ExportData(pugi::xml_node& element) const override;

    static auto Members() {
        using namespace RecordMembers;
        return std::tuple(Field("EntityID", &EntityData::EntityID, DataSerializeAttribute()),
                          Field("m_Type", &EntityData::m_Type, DataSerializeAttribute()),
                          Field("Label", &EntityData::Label, DataSerializeAttribute()),
                          Field("GroupID", &EntityData::GroupID, DataSerializeAttribute()));
    }

    std::int32_t EntityID = 0;
    e_EntityType m_Type = e_EntityType::NONE;
    std::string Label;
    std::int32_t GroupID = 0;
    std::optional<SerializableVector3> pos;
    std::optional<SerializableVector3> dir;
    std::optional<SerializableVector3> scale;

protected:
    explicit EntityData(e_EntityType type) : m_Type(type) {}

    /// The attributes of the record's own class, then of this one.
    virtual void LoadAttributes(const pugi::xml_node& element) = 0;
    virtual void ExportAttributes(pugi::xml_node& element) const = 0;

    static float YawOf(const std::optional<SerializableVector3>& direction);
    static float MaxOf(const std::optional<SerializableVector3>& vector);

    /// Appends a child element with the vector's attributes, if there is a vector.
    static void ExportVector(pugi::xml_node& element, const char* name,
                             const std::optional<SerializableVector3>& vector);
    /// Loads every child of this name into a new vector; the last one wins. Throws CastError for a child that
    /// is no element.
    static void LoadVector(const pugi::xml_node& element, const char* name,
                           std::optional<SerializableVector3>& vector);
    /// The points of every child named "waypoints", in document order, whatever their own names.
    static std::vector<SerializableVector3> LoadPoints(const pugi::xml_node& element);
    static void ExportPoints(pugi::xml_node& element,
                             const std::optional<std::vector<SerializableVector3>>& points);
};

/// A record class whose attributes are its own Members() list, which ends with EntityData's.
template <class Record>
class EntityRecord : public EntityData {
protected:
    using EntityData::EntityData;

    void LoadAttributes(const pugi::xml_node& element) override {
        CXmlHelper::DeserializeObjectFromXml(element, static_cast<Record&>(*this));
    }
    void ExportAttributes(pugi::xml_node& element) const override {
        CXmlHelper::SerializeObjectDataToXml(element, static_cast<const Record&>(*this));
    }
};

} // namespace Game::Tools::AquaEditor
