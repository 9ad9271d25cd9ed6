#pragma once

#include "engine/graphics/shading/PropertyId.h"
#include "game/render/screen/RainDropSettings.h"

namespace Game {

/// The rain feature's pass: draws drops into a smaller buffer from a copy of the picture, and lays them over
/// the picture. Settings out of range are brought into it: `rtQuality` to 1 to 4, `blurDownSampleNum` to 0
/// to 30, and every buffer to at least a pixel a side.
class CustomRenderPass final : public RenderPass {
public:
    CustomRenderPass(std::string profilerTag, const RainDropSettings* settings);

    void Configure(RenderContext& context, const RenderTexture::Description& cameraTarget) override;
    void Execute(RenderContext& context) override;
    void OnCameraCleanup() override {}

    /// The drop buffer's size for a camera size.
    static int DropBufferSide(int cameraSide, int rtQuality);
    static int BlurBufferSide(int cameraSide, int downSample);

    const RainDropSettings* settings;
    std::string profilerTag;
    RenderTexture* source = nullptr;
    PropertyId sourceId_copy = "_SourceRT_Copy";
    RenderTexture* sourceRT_copy = nullptr;
    int sourceRT_width = 0;
    int sourceRT_height = 0;
    RenderTextureFormat sourceRT_format = RenderTextureFormat::RGBA32;
    PropertyId blurBufferId = "_BlurBuffer";
    PropertyId blurTempBufferId = "_BlurTempBuffer";
    PropertyId rainDropBufferId = "_RainDropBuffer";
    PropertyId srcTexPropId = "_SrcTex";
    PropertyId paramsPropId = "_Params";

private:
    RenderTexture& Blurred(RenderContext& context);
};

} // namespace Game
