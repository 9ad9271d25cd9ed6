#pragma once

#include "engine/assets/Importer.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace Engine {

/// Builds dormant objects from the records of a scene or template file, whose format docs/content.md gives.
/// Errors are FormatErrors that name the object, the component and the field.
class ObjectReader final : public References {
public:
    explicit ObjectReader(AssetFile& file) : m_file(file) {}

    /// Makes the object's components and descendants. The record must last until SetFields.
    void Build(const Value& record, SceneObject& object);

    /// Sets the fields of all that was built, now that every reference has its target.
    void SetFields();

    Handle<Object> Resolve(const Value& reference, const Wanted& wanted) override;

private:
    struct Pending {
        Component& component;
        const Value& record;
    };

    void ReadMember(std::string_view name, const Value& value, SceneObject& object);
    void AddComponent(const Value& record, SceneObject& object);
    SceneObject& FindObject(std::string_view path) const;

    AssetFile& m_file;
    std::multimap<std::string, SceneObject*, std::less<>> m_byName;
    std::vector<Pending> m_pending;
};

} // namespace Engine
