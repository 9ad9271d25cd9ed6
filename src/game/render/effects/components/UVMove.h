#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Game {

/// Scrolls the main texture of its object's renderer, in a material of the renderer's own.
class UVMove final : public Behaviour {
public:
    static void Describe(TypeBuilder<UVMove>& type);

    /// Texture units a second.
    Vector2 uvSpeed;

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<Material> FindMaterial() const;

    Handle<Renderer> render;
    Vector2 thisRenderOffset;
};

} // namespace Game
