/*
 * Draws a texture as a single quad over the object's rectangle, with the UV rectangle choosing the
 * part shown.
 */
#include "engine/canvas/images/RawImage.h"

#include "engine/graphics/resources/Texture.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine::UI {
namespace {
const RegisterType<RawImage, Graphic> registered("RawImage");
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Field<&RawImage::texture>("texture").Property<&RawImage::UVRect, &RawImage::SetUVRect>("uvRect");
}

void RawImage::SetNativeSize() {
    if (!texture)
        return;
    // The absolute value keeps the size positive for a negative UV width: 200 pixels at -0.5 give
    // 100 units.
    GetRectTransform().SetSize(0, static_cast<float>(texture->Width()) * std::abs(m_uv.width));
    GetRectTransform().SetSize(1, static_cast<float>(texture->Height()) * std::abs(m_uv.height));
}

void RawImage::OnPopulateMesh(UIMesh& mesh) {
    mesh.AddQuad(GetRectTransform().GetRect(), m_uv, GetColor());
}

} // namespace Engine::UI
