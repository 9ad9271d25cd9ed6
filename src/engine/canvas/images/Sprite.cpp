/*
 * Imports sprites from pictures and from ".sprite" descriptions, and works out their texture
 * coordinates and local area. Both importers end in the constructor, which completes the shape and
 * checks it. The shape has no setter, so the methods below rely on those checks and make none of
 * their own.
 */
#include "engine/canvas/images/Sprite.h"

#include "base/text/Json.h"
#include "engine/assets/Importer.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

struct SpriteFile : Sprite::Shape {
    std::string texture;

    static void Describe(TypeBuilder<SpriteFile>& type) {
        type.Field<&SpriteFile::texture>("texture")
            .Field<&SpriteFile::rect>("rect")
            .Field<&SpriteFile::border>("border")
            .Field<&SpriteFile::pivot>("pivot")
            .Field<&SpriteFile::pixelsPerUnit>("pixelsPerUnit");
    }
};

Handle<Asset> ImportPicture(AssetFile& file) {
    return Asset::Create<Sprite>(file.Load<Texture2D>(file.path), Sprite::Shape());
}

Handle<Asset> ImportDescription(AssetFile& file) {
    const auto description = Decode<SpriteFile>(ParseJson(file.bytes));
    // The constructor takes a Shape, so only that base part of the description reaches the sprite;
    // the path serves just to load the texture.
    return Asset::Create<Sprite>(file.Load<Texture2D>(description.texture), description);
}

// For borders, start and size are two opposite borders, so the test means that they do not
// overlap: 10 and 20 just fit a width of 30. NaN fails each comparison and is refused.
bool Fits(float start, float size, float room) {
    return start >= 0 && size >= 0 && start + size <= room;
}

const RegisterType<Sprite, Asset> registered("Sprite");
const RegisterImporter<Sprite> pictures({".png", ".jpg"}, ImportPicture);
const RegisterImporter<Sprite, Asset> descriptions({".sprite"}, ImportDescription);

} // namespace

Sprite::Sprite(Handle<Texture> texture, Shape shape) : m_texture(std::move(texture)), m_shape(shape) {
    if (!m_texture)
        throw NullError("a sprite needs a texture");
    m_textureSize = {static_cast<float>(m_texture->Width()), static_cast<float>(m_texture->Height())};
    Rect& rect = m_shape.rect;
    // A position given without a size is dropped as well. This has to come before the checks,
    // which measure the borders against the completed rectangle.
    if (rect.Size() == Vector2())
        rect = Rect::FromCorners({}, m_textureSize);
    if (!Fits(rect.x, rect.width, m_textureSize.x) || !Fits(rect.y, rect.height, m_textureSize.y))
        throw ArgumentError("a sprite's rectangle must lie within its texture");
    if (!Fits(shape.border.x, shape.border.z, rect.width) ||
        !Fits(shape.border.y, shape.border.w, rect.height))
        throw ArgumentError("a sprite's borders must lie within its rectangle");
    // Written as a negation so that NaN is refused too. LocalArea divides by this value.
    if (!(shape.pixelsPerUnit > 0))
        throw ArgumentError("a sprite's pixels per unit must be positive");
}

Rect Sprite::OuterUV() const {
    return ToUV(m_shape.rect.Min(), m_shape.rect.Max());
}

Rect Sprite::InnerUV() const {
    const Vector4 border = m_shape.border;
    return ToUV(m_shape.rect.Min() + Vector2(border.x, border.y),
                m_shape.rect.Max() - Vector2(border.z, border.w));
}

Rect Sprite::LocalArea() const {
    const Vector2 size = m_shape.rect.Size() / m_shape.pixelsPerUnit;
    // The pivot becomes the local origin: 200 by 100 pixels at 100 per unit, with a centred pivot,
    // give {-1, -0.5, 2, 1}.
    return {-size.x * m_shape.pivot.x, -size.y * m_shape.pivot.y, size.x, size.y};
}

Rect Sprite::ToUV(Vector2 min, Vector2 max) const {
    const Vector2 texel{1 / m_textureSize.x, 1 / m_textureSize.y};
    return Rect::FromCorners(Vector2::Scale(min, texel), Vector2::Scale(max, texel));
}

} // namespace Engine
