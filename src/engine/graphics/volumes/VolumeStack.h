#pragma once

#include "engine/graphics/volumes/VolumeComponent.h"

#include <map>

namespace Engine {

class Camera;

/// One component of every registered kind, holding what the volumes give a camera. The pipeline blends it
/// for each camera before the camera's passes run; passes read it through Current().
class VolumeStack {
public:
    /// The stack of the camera being drawn, or of the last one drawn.
    static VolumeStack& Current();

    /// Starts from every kind's defaults and blends in the enabled volumes as seen from the camera.
    void Update(const Camera& camera);

    /// Throws StateError for a kind that was never registered.
    template <std::derived_from<VolumeComponent> T>
    T& Get() {
        return static_cast<T&>(Get(typeid(T)));
    }
    VolumeComponent& Get(std::type_index type);

private:
    void Reset();

    struct Entry {
        std::unique_ptr<VolumeComponent> blended;
        std::unique_ptr<VolumeComponent> defaults;
    };

    std::map<std::type_index, Entry> m_components;
};

} // namespace Engine
