/*
 * Shows decoded video on the object's MeshRenderer by building a material from the three plane
 * textures and putting it in one of the renderer's slots. The flip flag and slot index are kept in
 * fields, so they can be set before any material exists. BuildMaterial applies both.
 */
#include "game/media/video/VireoVideo3DRenderer.h"

#include "engine/graphics/components/MeshRenderer.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<VireoVideo3DRenderer, VireoVideoDecoderBase> registered("VireoVideo3DRenderer");

const PropertyId kReverseY("_ReverseY");

} // namespace

void VireoVideo3DRenderer::Describe(TypeBuilder<VireoVideo3DRenderer>& type) {
    type.Field<&VireoVideo3DRenderer::_reverseY>("_reverseY")
        .Field<&VireoVideo3DRenderer::_materialIndex>("_materialIndex");
}

void VireoVideo3DRenderer::SetReverseY(bool reverse) {
    _reverseY = reverse;
    // Without a material the flag just waits in the field until BuildMaterial reads it.
    if (_material)
        _material->SetFloat(kReverseY, reverse ? 1.0f : 0.0f);
}

void VireoVideo3DRenderer::SetMaterialIndex(int index) {
    _materialIndex = index;
    if (_textures[0])
        OnUpdateMaterial();
}

void VireoVideo3DRenderer::OnEnableRenderTarget() {
    if (const auto renderer = Owner().GetComponent<MeshRenderer>())
        renderer->SetEnabled(true);
}

void VireoVideo3DRenderer::OnDisableRenderTarget() {
    if (const auto renderer = Owner().GetComponent<MeshRenderer>())
        renderer->SetEnabled(false);
}

void VireoVideo3DRenderer::BuildMaterial() {
    const auto renderer = Owner().GetComponent<MeshRenderer>();
    if (!renderer || !_textures[0] || !_textures[1] || !_textures[2])
        return;
    const auto material = MakeMaterial("_3D", "Video3DRenderer");
    if (!material)
        return;
    // A 1920-pixel picture in 2048-pixel lines gives 0.9375; an unset width gives 1, avoiding a
    // division by zero.
    const float shown =
        _videoWidth > 0 ? static_cast<float>(_videoValidWidth) / static_cast<float>(_videoWidth) : 1;
    material->SetMainTexture(_textures[0]);
    // The mesh's whole texture space shows the picture without the lines' padding.
    material->SetTextureScale(Vector2(shown, 1));
    material->SetFloat(kReverseY, _reverseY ? 1.0f : 0.0f);
    // The old material goes only once its replacement exists, so a failed build leaves the current
    // one in use.
    if (_material)
        Destroy(_material);
    _material = material;

    std::vector<Handle<Material>> materials = renderer->SharedMaterials();
    // A negative or too large index falls through to SetSharedMaterial; a valid one keeps the
    // other slots' materials.
    if (_materialIndex >= 0 && _materialIndex < static_cast<int>(materials.size())) {
        materials[_materialIndex] = material;
        renderer->SetSharedMaterials(std::move(materials));
    } else {
        renderer->SetSharedMaterial(material);
    }
}

void VireoVideo3DRenderer::OnDestroy() {
    VireoVideoDecoderBase::OnDestroy();
    if (_material)
        Destroy(_material);
    // Cleared so that a later SetReverseY skips the destroyed material.
    _material = nullptr;
}

} // namespace Game
