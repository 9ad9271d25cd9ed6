/*
 * Shows the video on the RawImage of its object: the base class decodes, fills the plane textures
 * and calls the hooks here, which look the image up afresh and do nothing where there is none. The
 * chroma-key settings live in the image's material, with no copy in the player. A setting made
 * before a keyed material exists is therefore dropped, and an earlier one is gone once
 * BuildMaterial puts a new material in place.
 */
#include "game/media/video/VireoVideoDecoder.h"

#include "base/text/Format.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/types/RegisterType.h"

#include <algorithm>

extern "C" {
#include <libavutil/frame.h>
}

namespace Game {
namespace {

const RegisterType<VireoVideoDecoder, VireoVideoDecoderBase> registered("VireoVideoDecoder");

const PropertyId kKeyColor("_KeyColor"), kColorCutoff("_ColorCutoff"), kColorFeathering("_ColorFeathering"),
    kMaskFeathering("_MaskFeathering"), kSharpening("_Sharpening");

} // namespace

void VireoVideoDecoder::OnEnableRenderTarget() {
    if (const auto image = Owner().GetComponent<UI::RawImage>())
        image->SetEnabled(true);
}

void VireoVideoDecoder::OnDisableRenderTarget() {
    if (const auto image = Owner().GetComponent<UI::RawImage>())
        image->SetEnabled(false);
}

void VireoVideoDecoder::OnUpdateRenderTargetSize() {
    const auto image = Owner().GetComponent<UI::RawImage>();
    if (!image)
        return;
    const AVFrame* frame = VideoFrame();
    if (!disableAutoSize && frame && frame->width >= 1) {
        image->SetNativeSize();
        const float width = static_cast<float>(frame->width), height = static_cast<float>(frame->height);
        // The half that carries the alpha is left out of the size: a 1280 by 720 frame gives 640
        // by 720 with the alpha at the right and 1280 by 360 with it below. The width is the
        // picture's, not that of the padded line.
        Vector2 size(width, height);
        if (_alphaType == PlayAlphaType::RightSide)
            size = Vector2(width * 0.5f, height);
        else if (_alphaType == PlayAlphaType::BottomSide)
            size = Vector2(width, height * 0.5f);
        image->GetRectTransform().SetSize(0, size.x);
        image->GetRectTransform().SetSize(1, size.y);
    }
    // The texture is as wide as a padded line, and this cuts the padding off: 720 valid of 768
    // gives 0.9375. With the alpha at the right the full width stays, as MakeMaterial hands that
    // ratio to the shader instead.
    const float shown = _alphaType == PlayAlphaType::RightSide || _videoWidth <= 0
                            ? 1.0f
                            : static_cast<float>(_videoValidWidth) / static_cast<float>(_videoWidth);
    image->SetUVRect(Rect(0, 0, shown, 1));
}

// The Y plane is given to the image here and not in OnUpdateMaterial, since a mere change of
// material keeps the same texture objects.
void VireoVideoDecoder::OnInitMaterial() {
    if (const auto image = Owner().GetComponent<UI::RawImage>())
        image->texture = _textures[0];
    BuildMaterial();
}

void VireoVideoDecoder::OnUpdateMaterial() {
    BuildMaterial();
}

void VireoVideoDecoder::BuildMaterial() {
    const auto image = Owner().GetComponent<UI::RawImage>();
    // MakeMaterial reads the size of the first texture, so nothing can be built before a frame has
    // made the textures.
    if (!image || !_textures[0])
        return;
    if (const auto material = MakeMaterial("", "VideoDecoder"))
        image->material = material;
}

// The alpha type may already say keyed while the image still carries the material of the play
// before, so the property is looked for as well.
Handle<Material> VireoVideoDecoder::ChromaKeyMaterial() const {
    if (_alphaType != PlayAlphaType::ChromaKey)
        return nullptr;
    const auto image = Owner().GetComponent<UI::RawImage>();
    if (!image || !image->material || !image->material->HasProperty(kKeyColor))
        return nullptr;
    return image->material;
}

void VireoVideoDecoder::SetChromaKeyColor(Color color) {
    if (const auto material = ChromaKeyMaterial())
        material->SetColor(kKeyColor, color);
}

Color VireoVideoDecoder::GetChromaKeyColor() const {
    const auto material = ChromaKeyMaterial();
    return material ? material->GetColor(kKeyColor) : Color(0, 1, 0, 1);
}

void VireoVideoDecoder::SetKeyNumber(PropertyId property, float value) {
    if (const auto material = ChromaKeyMaterial())
        material->SetFloat(property, std::clamp(value, 0.0f, 1.0f));
}

float VireoVideoDecoder::KeyNumber(PropertyId property, float fallback) const {
    const auto material = ChromaKeyMaterial();
    return material ? material->GetFloat(property) : fallback;
}

void VireoVideoDecoder::SetChromaKeyCutoff(float value) {
    SetKeyNumber(kColorCutoff, value);
}

float VireoVideoDecoder::GetChromaKeyCutoff() const {
    return KeyNumber(kColorCutoff, 0.2f);
}

void VireoVideoDecoder::SetChromaKeyColorFeathering(float value) {
    SetKeyNumber(kColorFeathering, value);
}

float VireoVideoDecoder::GetChromaKeyColorFeathering() const {
    return KeyNumber(kColorFeathering, 0.33f);
}

void VireoVideoDecoder::SetChromaKeyMaskFeathering(float value) {
    SetKeyNumber(kMaskFeathering, value);
}

float VireoVideoDecoder::GetChromaKeyMaskFeathering() const {
    return KeyNumber(kMaskFeathering, 1.0f);
}

void VireoVideoDecoder::SetChromaKeySharpening(float value) {
    SetKeyNumber(kSharpening, value);
}

float VireoVideoDecoder::GetChromaKeySharpening() const {
    return KeyNumber(kSharpening, 0.5f);
}

void VireoVideoDecoder::SetChromaKeyParams(Color keyColor, float cutoff, float colorFeathering,
                                           float maskFeathering, float sharpening) {
    SetChromaKeyColor(keyColor);
    SetChromaKeyCutoff(cutoff);
    SetChromaKeyColorFeathering(colorFeathering);
    SetChromaKeyMaskFeathering(maskFeathering);
    SetChromaKeySharpening(sharpening);
}

} // namespace Game
