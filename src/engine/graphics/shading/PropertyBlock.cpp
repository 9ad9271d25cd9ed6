/*
 * Stores uniform values as a flat list of id and value pairs, searched from the front. Setting
 * replaces in place, so an id occurs once.
 */
#include "engine/graphics/shading/PropertyBlock.h"

#include "engine/scene/types/Codec.h"

namespace Engine {

PropertyBlock::Property PropertyBlock::ReadNumbers(const Value& value) {
    if (value.IsNumber())
        return value.AsFloat();
    if (value.IsList() && value.AsList().size() == 2)
        return Vector4(Vector3(Decode<Vector2>(value)), 0);
    // Colours are kept as plain vectors, so GetColor and GetVector read the same property.
    return Decode<Color>(value).ToVector();
}

void PropertyBlock::Set(PropertyId id, Property value) {
    for (auto& [known, property] : m_properties) {
        if (known == id) {
            property = std::move(value);
            return;
        }
    }
    m_properties.emplace_back(id, std::move(value));
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vector4 v = GetVector(id);
    return {v.x, v.y, v.z, v.w};
}

const PropertyBlock::Property* PropertyBlock::Find(PropertyId id) const {
    for (const auto& [known, property] : m_properties) {
        if (known == id)
            return &property;
    }
    return nullptr;
}

// Compares ids only: a value held here stays even if the other block's is of another kind.
void PropertyBlock::FillFrom(const PropertyBlock& other) {
    for (const auto& [id, property] : other.m_properties) {
        if (!Find(id))
            m_properties.emplace_back(id, property);
    }
}

} // namespace Engine
