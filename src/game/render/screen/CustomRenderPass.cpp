/*
 * Draws rain over the camera's picture. Configure records the camera's size and format and takes a
 * temporary for the copy; Execute fills that copy, optionally blurs it, draws drops into a smaller
 * buffer and lays them over `source`. The owner must set `source` before Execute, which otherwise
 * does nothing. The material passes share their inputs through global shader properties, so each
 * global has to be set before the blit that reads it.
 */
#include "game/render/screen/CustomRenderPass.h"

#include "engine/graphics/pipeline/RenderContext.h"
#include "engine/graphics/shading/Material.h"
#include "engine/graphics/shading/Shader.h"

namespace Game {
namespace {

const PropertyId kDownSampleValue("_DownSampleValue");

} // namespace

// `settings` is kept as a pointer and must outlive the pass. Its event is copied here once,
// whereas the other settings are read afresh at each Execute.
CustomRenderPass::CustomRenderPass(std::string profilerTag, const RainDropSettings* settings)
    : settings(settings), profilerTag(std::move(profilerTag)) {
    event = settings->renderPassEvent;
}

int CustomRenderPass::DropBufferSide(int cameraSide, int rtQuality) {
    // A higher quality divides by less: a side of 1920 gives 480 at quality 1, 960 at 3 and 1920
    // at 4. The clamp also keeps the divisor from reaching zero.
    return std::max(cameraSide / (5 - std::clamp(rtQuality, 1, 4)), 1);
}

int CustomRenderPass::BlurBufferSide(int cameraSide, int downSample) {
    // Each step halves the side, so 1920 with 2 steps gives 480. The clamp keeps the shift valid
    // for an int, and a side that shifts down to 0 becomes 1.
    return std::max(cameraSide >> std::clamp(downSample, 0, 30), 1);
}

void CustomRenderPass::Configure(RenderContext& context, const RenderTexture::Description& cameraTarget) {
    sourceRT_width = cameraTarget.width;
    sourceRT_height = cameraTarget.height;
    sourceRT_format = cameraTarget.format;
    sourceRT_copy = &context.GetTemporary(
        sourceId_copy, {.width = sourceRT_width, .height = sourceRT_height, .format = sourceRT_format});
}

void CustomRenderPass::Execute(RenderContext& context) {
    if (!source || !sourceRT_copy || !settings->rainMaterial)
        return;
    // The last blit writes into `source` while the material needs the picture as input, so the
    // picture is read from this copy.
    context.Blit(*source, *sourceRT_copy);
    RenderTexture* blurred = settings->blur && settings->blurMaterial ? &Blurred(context) : nullptr;

    Shader::Globals().SetTexture(srcTexPropId, Handle<Texture>(*sourceRT_copy));
    Shader::Globals().SetVector(paramsPropId, {settings->fade, settings->intensity, 0, 0});
    RenderTexture& drops = context.GetTemporary(
        rainDropBufferId, {.width = DropBufferSide(sourceRT_width, settings->rtQuality),
                           .height = DropBufferSide(sourceRT_height, settings->rtQuality),
                           .format = sourceRT_format});
    context.Blit(*sourceRT_copy, drops, settings->rainMaterial.Get(), 0);
    // The drops were drawn with the sharp copy as the global texture; from here pass 1 sees the
    // blurred picture instead.
    if (blurred)
        Shader::Globals().SetTexture(srcTexPropId, Handle<Texture>(*blurred));
    context.Blit(drops, *source, settings->rainMaterial.Get(), 1);

    // The blur buffer has to last until here, because the blit above may still read it through the
    // global texture.
    context.ReleaseTemporary(blurBufferId);
    context.ReleaseTemporary(rainDropBufferId);
}

RenderTexture& CustomRenderPass::Blurred(RenderContext& context) {
    const int downSample = std::clamp(settings->blurDownSampleNum, 0, 30);
    // Scales the spread to the smaller buffer: 2 halvings give 0.25, so a spread of 3 becomes
    // 0.75.
    const float share = 1.0f / static_cast<float>(1 << std::min(downSample, 30));
    const RenderTexture::Description size{.width = BlurBufferSide(sourceRT_width, downSample),
                                          .height = BlurBufferSide(sourceRT_height, downSample),
                                          .format = sourceRT_format};
    Material& material = *settings->blurMaterial;
    Shader::Globals().SetFloat(kDownSampleValue, settings->blurSpreadSize * share);
    RenderTexture& buffer = context.GetTemporary(blurBufferId, size);
    context.Blit(*sourceRT_copy, buffer, &material, 0);
    for (int iteration = 0; iteration < settings->blurIterations; ++iteration) {
        // The offset grows by 1 with each round: 0.75, 1.75 and 2.75 for the default settings.
        // Passes 1 and 2 go to the spare and back, so the result always ends up in `buffer`; with
        // no iterations it holds just the pass 0 result.
        Shader::Globals().SetFloat(kDownSampleValue,
                                   share * settings->blurSpreadSize + static_cast<float>(iteration));
        RenderTexture& spare = context.GetTemporary(blurTempBufferId, size);
        context.Blit(buffer, spare, &material, 1);
        context.Blit(spare, buffer, &material, 2);
        context.ReleaseTemporary(blurTempBufferId);
    }
    return buffer;
}

} // namespace Game
