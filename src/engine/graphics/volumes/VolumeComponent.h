#pragma once

#include "engine/graphics/volumes/VolumeParameter.h"
#include "engine/scene/types/RegisterType.h"

#include <typeindex>

namespace Engine {

/// Settings of one kind that volumes blend, such as Bloom. A type declares its parameters twice: to the blend
/// in its constructor, with Declare, and to files in its Describe function. Each is registered with
/// RegisterVolumeComponent.
class VolumeComponent {
public:
    VolumeComponent() = default;
    VolumeComponent(const VolumeComponent&) = delete;
    VolumeComponent& operator=(const VolumeComponent&) = delete;
    virtual ~VolumeComponent() = default;

    const std::vector<VolumeParameterBase*>& Parameters() const { return m_parameters; }

    /// Called on a stack's component once it has taken the defaults, before the volumes blend in. A kind
    /// whose stored default is not the value that leaves the picture alone moves its values there, so that a
    /// volume fading in starts from that value.
    virtual void StartBlend() {}

    /// A profile's component takes part only while this is set; a stack's stays set.
    bool active = true;

protected:
    void Declare(std::initializer_list<VolumeParameterBase*> parameters) {
        m_parameters.insert(m_parameters.end(), parameters);
    }

private:
    std::vector<VolumeParameterBase*> m_parameters;
};

/// A kind of volume component that profiles may list by name.
struct VolumeComponentType {
    std::string_view name;
    std::type_index type;
    std::unique_ptr<VolumeComponent> (*create)();
    void (*setField)(VolumeComponent& component, std::string_view field, const Value& value,
                     References& references);

    static void Register(VolumeComponentType type);
    /// nullptr when unknown.
    static const VolumeComponentType* Find(std::string_view name);
    static const std::vector<VolumeComponentType>& All();
};

/// Stands at namespace scope in the component's source file: `const RegisterVolumeComponent<Bloom>
/// bloom("Bloom");`
template <std::derived_from<VolumeComponent> T>
struct RegisterVolumeComponent {
    explicit RegisterVolumeComponent(std::string_view name) {
        VolumeComponentType::Register(
            {name, typeid(T), []() -> std::unique_ptr<VolumeComponent> { return std::make_unique<T>(); },
             [](VolumeComponent& component, std::string_view field, const Value& value,
                References& references) {
                 static const TypeInfo info = DescriptionOf<T>("");
                 info.SetField(static_cast<void*>(&static_cast<T&>(component)), field, value, references);
             }});
    }
};

} // namespace Engine
