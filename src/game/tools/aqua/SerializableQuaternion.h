#pragma once

#include "engine/math/Quaternion.h"
#include "game/datapool/records/IXmlElement.h"
#include "game/datapool/records/RecordMembers.h"

namespace Game::Tools::AquaEditor {

/// A quaternion as the attributes "x", "y", "z" and "w" of an element. Absent ones read as 0, so an element
/// without attributes is no rotation at all.
struct SerializableQuaternion : IXmlElement {
    SerializableQuaternion() = default;
    SerializableQuaternion(float rX, float rY, float rZ, float rW) : x(rX), y(rY), z(rZ), w(rW) {}
    SerializableQuaternion(Quaternion q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
    operator Quaternion() const { return {x, y, z, w}; }

    /// "[x, y, z,w]", with no blank before the last, as the editor's logs have always shown it.
    std::string ToString() const;

    void LoadData(const pugi::xml_node& element) override;
    void ExportData(pugi::xml_node& element) const override;

    static auto Members() {
        using namespace RecordMembers;
        return std::tuple(Field("x", &SerializableQuaternion::x, DataSerializeAttribute()),
                          Field("y", &SerializableQuaternion::y, DataSerializeAttribute()),
                          Field("z", &SerializableQuaternion::z, DataSerializeAttribute()),
                          Field("w", &SerializableQuaternion::w, DataSerializeAttribute()));
    }

    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;
};

} // namespace Game::Tools::AquaEditor
