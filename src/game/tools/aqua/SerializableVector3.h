/*
 * Bridges the engine's Vector3 and the XML form that map files use. It converts implicitly both
 * ways, and the records hold it in optionals to tell an absent element from a zero vector.
 */
#pragma once

#include "engine/math/Vector.h"
#include "game/datapool/records/IXmlElement.h"
#include "game/datapool/records/RecordMembers.h"

namespace Game::Tools::AquaEditor {

/// A vector as the attributes "x", "y" and "z" of an element. Absent ones read as 0.
struct SerializableVector3 : IXmlElement {
    SerializableVector3() = default;
    SerializableVector3(float rX, float rY, float rZ) : x(rX), y(rY), z(rZ) {}
    // Not explicit, nor is the operator below, so that Building can assign its collider's box to
    // the record and back without a cast.
    SerializableVector3(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    operator Vector3() const { return {x, y, z}; }

    /// "[x, y, z]".
    std::string ToString() const;

    void LoadData(const pugi::xml_node& element) override;
    void ExportData(pugi::xml_node& element) const override;

    // Exact, without a tolerance: -0 equals 0, and a NaN component makes a vector unequal even to
    // itself.
    bool operator==(const SerializableVector3& other) const {
        return x == other.x && y == other.y && z == other.z;
    }

    static auto Members() {
        using namespace RecordMembers;
        return std::tuple(Field("x", &SerializableVector3::x, DataSerializeAttribute()),
                          Field("y", &SerializableVector3::y, DataSerializeAttribute()),
                          Field("z", &SerializableVector3::z, DataSerializeAttribute()));
    }

    float x = 0;
    float y = 0;
    float z = 0;
};

} // namespace Game::Tools::AquaEditor
