#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Rect.h"

namespace Engine {

class Texture;

/// A part of a texture to show. A picture file gives the whole of it; a ".sprite" file can say more.
class Sprite final : public Asset {
public:
    struct Shape {
        /// In the texture's pixels. Without a size it is the whole texture.
        Rect rect;
        /// The pixels at the left, bottom, right and top that slicing does not stretch.
        Vector4 border;
        /// For a SpriteRenderer: the fraction of the rectangle that lies on the object, and its scale.
        Vector2 pivot{0.5f, 0.5f};
        float pixelsPerUnit = 100;
    };

    /// Throws NullError without a texture, and ArgumentError for a shape that does not fit it.
    Sprite(Handle<Texture> texture, Shape shape);

    const Handle<Texture>& GetTexture() const { return m_texture; }
    Rect GetRect() const { return m_shape.rect; }
    Vector4 Border() const { return m_shape.border; }

    /// Texture coordinates of the whole sprite, and of what lies within its borders.
    Rect OuterUV() const;
    Rect InnerUV() const;
    /// In units around the pivot.
    Rect LocalArea() const;

private:
    Rect ToUV(Vector2 min, Vector2 max) const;

    Handle<Texture> m_texture;
    Vector2 m_textureSize;
    Shape m_shape;
};

} // namespace Engine
