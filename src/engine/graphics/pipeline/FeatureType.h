#pragma once

#include "engine/graphics/pipeline/RendererFeature.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {

/// A kind of renderer feature that renderer files may list by name.
struct FeatureType {
    std::string_view name;
    std::unique_ptr<RendererFeature> (*create)();
    /// Throws FormatError for a field that the type does not declare, or a value that it cannot take.
    void (*setField)(RendererFeature& feature, std::string_view field, const Value& value,
                     References& references);

    static void Register(FeatureType type);
    /// nullptr for an unknown name.
    static const FeatureType* Find(std::string_view name);
};

/// Stands at namespace scope in the feature's source file: `const RegisterFeature<RainDrop>
/// rain("RainDrop");`. The fields are those of the class's `Describe` function, if it has one.
template <std::derived_from<RendererFeature> T>
struct RegisterFeature {
    explicit RegisterFeature(std::string_view name) {
        FeatureType::Register(
            {name, []() -> std::unique_ptr<RendererFeature> { return std::make_unique<T>(); },
             [](RendererFeature& feature, std::string_view field, const Value& value,
                References& references) {
                 static const TypeInfo info = DescriptionOf<T>("");
                 info.SetField(static_cast<void*>(&static_cast<T&>(feature)), field, value, references);
             }});
    }
};

} // namespace Engine
