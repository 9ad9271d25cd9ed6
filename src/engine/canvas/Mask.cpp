/*
 * Describes a mask's graphic as a texture, the part of it that is shown, and a matrix from the
 * canvas to the graphic's rectangle.
 */
#include "engine/canvas/Mask.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/images/Image.h"
#include "engine/graphics/resources/BuiltIn.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine::UI {
namespace {

const RegisterType<Mask, Behaviour> registered("Mask");

// An override sprite goes before the image's own one. Without either, the whole texture counts.
Rect PictureUV(const Graphic& graphic) {
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        const Handle<Sprite> sprite = image->OverrideSprite() ? image->OverrideSprite() : image->GetSprite();
        if (sprite)
            return sprite->OuterUV();
    }
    return {0, 0, 1, 1};
}

} // namespace

void Mask::Describe(TypeBuilder<Mask>& type) {
    type.Field<&Mask::showMaskGraphic>("showMaskGraphic");
}

std::optional<MaskShape> Mask::ShapeOf(const Graphic& graphic, const Matrix4x4& toCanvas) {
    const Rect area = graphic.GetRectTransform().GetRect();
    // Written as a negation so that a NaN size is turned away too; the sizes are divisors below.
    if (!(area.width > 0 && area.height > 0))
        return std::nullopt;
    // Scales first and then shifts: with x -50 and width 100, a point at -50 becomes -0.5 + 0.5 =
    // 0, and one at 50 becomes 1.
    const Matrix4x4 toUnit = Matrix4x4::TRS(Vector3(-area.x / area.width, -area.y / area.height, 0),
                                            Quaternion(), Vector3(1 / area.width, 1 / area.height, 1));
    const Rect uv = PictureUV(graphic);
    const Handle<Texture> texture = graphic.MainTexture();
    return MaskShape{texture ? texture : Handle<Texture>(BuiltIn::WhiteTexture()),
                     Vector4(uv.width, uv.height, uv.x, uv.y), toUnit * toCanvas.Inverse()};
}

} // namespace Engine::UI
