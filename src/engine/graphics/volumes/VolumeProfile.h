#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/volumes/VolumeComponent.h"

namespace Engine {

/// The settings that a volume brings, one component of each kind at most. A ".volume" file reads
///
///     {"components": [{"type": "Bloom", "intensity": 1.5, "threshold": {"override": false, "value": 0.9}}]}
///
/// where "active" may switch a component off and every other member is one of its parameters.
class VolumeProfile final : public Asset {
public:
    /// Replaces a component of the same kind.
    template <std::derived_from<VolumeComponent> T>
    T& Add() {
        std::erase_if(m_components, [](const auto& component) { return typeid(*component) == typeid(T); });
        ++m_revision;
        return static_cast<T&>(*m_components.emplace_back(std::make_unique<T>()));
    }
    void Add(std::unique_ptr<VolumeComponent> component);

    /// nullptr when the profile has none of that kind.
    template <std::derived_from<VolumeComponent> T>
    T* Get() const {
        for (const auto& component : m_components) {
            if (typeid(*component) == typeid(T))
                return static_cast<T*>(component.get());
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<VolumeComponent>>& Components() const { return m_components; }

    /// Changes whenever a component is added or replaced, so that a holder of one can tell that it may be
    /// gone.
    std::uint64_t Revision() const { return m_revision; }

private:
    std::vector<std::unique_ptr<VolumeComponent>> m_components;
    std::uint64_t m_revision = 0;
};

} // namespace Engine
