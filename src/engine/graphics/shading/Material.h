#pragma once

#include "engine/graphics/shading/Shader.h"

namespace Engine {

/// A shader with values and keywords; it starts with the shader's defaults. Files end in ".mat".
class Material final : public Asset, public PropertyBlock, public Keywords {
public:
    /// Throws NullError for no shader.
    explicit Material(const Handle<Shader>& shader) { SetShader(shader); }

    /// An independent material of the same name.
    Handle<Material> Copy() const;

    const Handle<Shader>& GetShader() const { return m_shader; }
    /// Keeps the values. Throws NullError for no shader.
    void SetShader(const Handle<Shader>& shader);

    /// The shader's, unless one that is not negative has been set.
    int Queue() const;
    void SetQueue(int queue) { m_queue = queue; }

    /// "_Color" and "_MainTex".
    Color MainColor() const;
    void SetMainColor(Color color);
    Handle<Texture> MainTexture() const;
    void SetMainTexture(Handle<Texture> texture);

    /// A texture's tiling, which shaders read from "<texture>_ST" as (scale, offset).
    Vector2 TextureScale(PropertyId texture = "_MainTex") const;
    Vector2 TextureOffset(PropertyId texture = "_MainTex") const;
    void SetTextureScale(Vector2 scale, PropertyId texture = "_MainTex");
    void SetTextureOffset(Vector2 offset, PropertyId texture = "_MainTex");

    RenderState state;
    /// Whether the material is meant for instanced draws; drawers that need them test it.
    bool enableInstancing = false;

private:
    Vector4 Tiling(PropertyId texture) const;

    Handle<Shader> m_shader;
    int m_queue = -1;
};

} // namespace Engine
