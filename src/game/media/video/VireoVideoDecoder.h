#pragma once

#include "engine/canvas/images/RawImage.h"
#include "game/media/video/VireoVideoDecoderBase.h"

namespace Game {

/// The video player on the UI raw image of its object, which it sizes to the video. The raw image holds the
/// material; the chroma-key settings reach it only while the video is keyed.
class VireoVideoDecoder final : public VireoVideoDecoderBase {
public:
    void SetChromaKeyColor(Color color);
    /// Opaque green without a keyed material.
    Color GetChromaKeyColor() const;
    /// The numbers are clamped to 0..1.
    void SetChromaKeyCutoff(float value);
    float GetChromaKeyCutoff() const;
    void SetChromaKeyColorFeathering(float value);
    float GetChromaKeyColorFeathering() const;
    void SetChromaKeyMaskFeathering(float value);
    float GetChromaKeyMaskFeathering() const;
    void SetChromaKeySharpening(float value);
    float GetChromaKeySharpening() const;
    void SetChromaKeyParams(Color keyColor, float cutoff, float colorFeathering, float maskFeathering,
                            float sharpening);

    /// The raw image's material while the video is keyed, else null.
    Handle<Material> ChromaKeyMaterial() const;

private:
    void OnEnableRenderTarget() override;
    void OnDisableRenderTarget() override;
    void OnUpdateRenderTargetSize() override;
    void OnInitMaterial() override;
    void OnUpdateMaterial() override;

    void BuildMaterial();
    void SetKeyNumber(PropertyId property, float value);
    float KeyNumber(PropertyId property, float fallback) const;
};

} // namespace Game
