/*
 * Swaps sprite records through a counted hold and extends the base image's mesh when the material
 * takes a parallax offset. Each build records which kind of mesh it made, and the header's
 * staleness check compares that record with the material of the moment, so a changed material
 * shows up without a setter call.
 */
#include "game/ui/images/CorvidImage.h"

#include "engine/graphics/shading/Material.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<CorvidImage, UI::Image> registered("CorvidImage");

} // namespace

std::vector<EnumName> EnumNames(CorvidImage::WRAP_MODE) {
    return {{"MIRROR", CorvidImage::WRAP_MODE::MIRROR}, {"CLAMP", CorvidImage::WRAP_MODE::CLAMP}};
}

void CorvidImage::Describe(TypeBuilder<CorvidImage>& type) {
    type.Property<&CorvidImage::GetWrapMode, &CorvidImage::SetWrapMode>("wrapMode")
        .Field<&CorvidImage::_isBundleSprite>("_isBundleSprite")
        .Field<&CorvidImage::_spritePath>("_spritePath");
}

void CorvidImage::SetSprite(std::shared_ptr<SpriteInfo> spriteInfo) {
    if (_curSpriteInfo.MoveTo(std::move(spriteInfo)))
        UI::Image::SetSprite(_curSpriteInfo.GetSprite());
}

void CorvidImage::OnPopulateMesh(UI::UIMesh& mesh) {
    UI::Image::OnPopulateMesh(mesh);
    // Set before the early return, so that a mesh built without the extra channels is recorded as
    // such too.
    m_builtForParallax = HasParallax();
    if (!m_builtForParallax || mesh.vertices.empty())
        return;

    // The bounds cover whatever the base image built: uv0 values from (0.25, 0.5) to (0.5, 0.75)
    // give every vertex uv1 = (0.25, 0.5) and uv2 = (0.5, 0.75).
    Vector2 min = mesh.vertices.front().uv0;
    Vector2 max = min;
    for (const UI::UIVertex& vertex : mesh.vertices) {
        min = {std::min(min.x, vertex.uv0.x), std::min(min.y, vertex.uv0.y)};
        max = {std::max(max.x, vertex.uv0.x), std::max(max.y, vertex.uv0.y)};
    }
    for (UI::UIVertex& vertex : mesh.vertices) {
        vertex.uv1 = min;
        vertex.uv2 = max;
        vertex.uv3 = m_wrapMode == WRAP_MODE::CLAMP ? Vector2(1, 0) : Vector2(2, -1);
    }
}

void CorvidImage::OnDestroy() {
    // Goes through SetSprite so that the base image loses the sprite as well; the hold's own
    // destructor would only lower the count.
    SetSprite(nullptr);
    UI::Image::OnDestroy();
}

bool CorvidImage::HasParallax() const {
    static const PropertyId PARALLAX_OFFSET("_ParallaxOffset");
    return material && material->HasProperty(PARALLAX_OFFSET);
}

} // namespace Game
