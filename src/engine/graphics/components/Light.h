#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// A directional light that shines along its object's +z.
class Light final : public Behaviour {
public:
    static void Describe(TypeBuilder<Light>& type);

    /// The brightest enabled light, which is the one that shaders see.
    static Handle<Light> Main();

    Color color = Color::White();
    float intensity = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
