#pragma once

#include "engine/graphics/resources/GraphicsBuffer.h"
#include "engine/graphics/resources/Texture.h"
#include "engine/graphics/shading/PropertyId.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"

#include <span>
#include <variant>
#include <vector>

namespace Engine {

/// Values for a shader's uniforms. A draw takes each from its own block, else from its material, else from
/// the globals. A getter answers zero, the identity or nothing for a value that is absent or of another kind.
class PropertyBlock {
public:
    /// A buffer is bound to the storage block of its name.
    using Property = std::variant<float, Vector4, Matrix4x4, Handle<Texture>, std::vector<Vector4>,
                                  std::vector<Matrix4x4>, std::shared_ptr<GraphicsBuffer>>;

    /// A number, a colour or a list of two to four numbers, as files write them. Throws for anything else.
    static Property ReadNumbers(const Value& value);

    void SetFloat(PropertyId id, float value) { Set(id, value); }
    void SetVector(PropertyId id, Vector4 value) { Set(id, value); }
    void SetColor(PropertyId id, Color value) { Set(id, value.ToVector()); }
    void SetMatrix(PropertyId id, const Matrix4x4& value) { Set(id, value); }
    void SetTexture(PropertyId id, Handle<Texture> value) { Set(id, std::move(value)); }
    void SetBuffer(PropertyId id, std::shared_ptr<GraphicsBuffer> value) { Set(id, std::move(value)); }
    void Set(PropertyId id, Property value);
    /// Lists copied into the held list of the same kind, whose storage they reuse, so that a block that is
    /// set every frame allocates only when a list grows.
    void SetVectors(PropertyId id, std::span<const Vector4> values) { SetList(id, values); }
    void SetMatrices(PropertyId id, std::span<const Matrix4x4> values) { SetList(id, values); }

    float GetFloat(PropertyId id) const { return Get<float>(id); }
    Vector4 GetVector(PropertyId id) const { return Get<Vector4>(id); }
    Color GetColor(PropertyId id) const;
    Handle<Texture> GetTexture(PropertyId id) const { return Get<Handle<Texture>>(id); }
    std::shared_ptr<GraphicsBuffer> GetBuffer(PropertyId id) const {
        return Get<std::shared_ptr<GraphicsBuffer>>(id);
    }

    /// nullptr when absent. Good until the next change.
    const Property* Find(PropertyId id) const;
    bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }
    bool IsEmpty() const { return m_properties.empty(); }
    void Clear() { m_properties.clear(); }

    /// Takes the other's values where this has none.
    void FillFrom(const PropertyBlock& other);

private:
    template <class T>
    void SetList(PropertyId id, std::span<const T> values) {
        for (auto& [known, property] : m_properties) {
            if (known != id)
                continue;
            if (auto* held = std::get_if<std::vector<T>>(&property))
                held->assign(values.begin(), values.end());
            else
                property = std::vector<T>(values.begin(), values.end());
            return;
        }
        m_properties.emplace_back(id, std::vector<T>(values.begin(), values.end()));
    }

    template <class T>
    T Get(PropertyId id) const {
        const T* value = std::get_if<T>(Find(id));
        return value ? *value : T();
    }

    std::vector<std::pair<PropertyId, Property>> m_properties;
};

} // namespace Engine
