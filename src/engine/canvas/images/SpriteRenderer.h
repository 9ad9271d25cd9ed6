#pragma once

#include "engine/canvas/images/Sprite.h"
#include "engine/graphics/components/Renderer.h"

namespace Engine {

/// Shows a sprite in the scene, in its object's xy plane. Without a material it takes "Engine/Sprite".
class SpriteRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    Bounds WorldBounds() const override;

    Handle<Sprite> sprite;
    Color color = Color::White();
    /// Mirrors about the pivot.
    bool flipX = false;
    bool flipY = false;

private:
    struct Quad {
        Rect area, uv;
        Color color;

        bool operator==(const Quad&) const = default;
    };

    void OnCreate() override;
    DrawCall PrepareGeometry(const Camera& camera) override;

    Matrix4x4 QuadToWorld() const;

    Handle<Mesh> m_mesh;
    Quad m_built;
};

} // namespace Engine
