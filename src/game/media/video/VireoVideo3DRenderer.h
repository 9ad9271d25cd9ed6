#pragma once

#include "game/media/video/VireoVideoDecoderBase.h"

namespace Game {

/// The video player on the mesh renderer of its object, in one slot of its material list. It owns the
/// material it makes.
class VireoVideo3DRenderer final : public VireoVideoDecoderBase {
public:
    static void Describe(TypeBuilder<VireoVideo3DRenderer>& type);

    void SetReverseY(bool reverse);
    /// A slot beyond the list puts the video in the first.
    void SetMaterialIndex(int index);

    const Handle<Material>& VideoMaterial() const { return _material; }

private:
    void OnDestroy() override;
    void OnEnableRenderTarget() override;
    void OnDisableRenderTarget() override;
    void OnUpdateRenderTargetSize() override {}
    void OnInitMaterial() override { BuildMaterial(); }
    void OnUpdateMaterial() override { BuildMaterial(); }

    void BuildMaterial();

    bool _reverseY = true;
    int _materialIndex = 0;
    Handle<Material> _material;
};

} // namespace Game
