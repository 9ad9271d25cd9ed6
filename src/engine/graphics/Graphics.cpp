/*
 * Owns the render target that stands for the screen and answers questions about the device. One
 * State, made on first use, holds the statistics, the target and the sample count. SetAntiAliasing
 * only records a number; ScreenTarget compares it, with the screen's size, to the target it has
 * and builds another when they differ. CaptureScreen draws a frame into that target and reads it
 * back, and SaveScreenshot encodes the result.
 */
#include "engine/graphics/Graphics.h"

#include "base/NeverDestroyed.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "engine/graphics/device/Device.h"
#include "engine/graphics/pipeline/RenderContext.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/host/Frame.h"
#include "engine/host/Screen.h"

namespace Engine::Graphics {
namespace {

struct State {
    Statistics statistics;
    Handle<RenderTexture> screen;
    int samples = 4;
};

/// The screen shows no transparency, whatever the shaders have left in its alpha.
Image Opaque(const Image& picture) {
    std::string bytes = picture.Bytes();
    // Pixels are four bytes with alpha last, so the bytes at 3, 7, 11 and so on are overwritten.
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4)
        bytes[alpha] = '\xFF';
    return {picture.Width(), picture.Height(), std::move(bytes)};
}

} // namespace

Statistics& Stats() {
    return NeverDestroyed<State>().statistics;
}

Image CaptureScreen() {
    // Layout has to run before drawing, or the picture would miss changes made since the last
    // layout.
    Frame::RunStage(FrameStage::Layout);
    RenderPipeline::RenderFrame();
    return Opaque(ScreenTarget().ReadPixels());
}

void SaveScreenshot(const std::string& file) {
    WriteFile(file, CaptureScreen().EncodePng());
}

void Blit(Texture& source, RenderTexture& target, Material* material, int pass) {
    RenderContext(target).Blit(source, material, pass);
}

RenderTexture& ScreenTarget() {
    State& state = NeverDestroyed<State>();
    const RenderTexture::Description wanted{
        .width = Screen::Width(), .height = Screen::Height(), .depthBits = 24, .samples = state.samples};
    // The sample count is part of the comparison, so a new setting takes effect here. A reference
    // kept from before a replacement no longer names the screen.
    if (!state.screen || state.screen->GetDescription() != wanted) {
        state.screen = Asset::Create<RenderTexture>(wanted);
        state.screen->SetName("Screen");
    }
    return *state.screen;
}

int AntiAliasing() {
    return NeverDestroyed<State>().samples;
}

void SetAntiAliasing(int samples) {
    if (samples < 1 || samples > 16)
        throw ArgumentError(Format("the screen cannot take {0} samples a pixel", samples));
    NeverDestroyed<State>().samples = samples;
}

std::string DeviceName() {
    return Device::Name();
}

bool SupportsAstc() {
    return Device::HasExtension("GL_KHR_texture_compression_astc_ldr");
}

bool SupportsPvrtc() {
    return Device::HasExtension("GL_IMG_texture_compression_pvrtc");
}

int ApiVersion() {
    return Device::Version();
}

bool SupportsComputeShaders() {
    return Device::Version() >= 310;
}

int MaxVertexStorageBuffers() {
    return Device::MaxVertexStorageBlocks();
}

void LimitApiVersion(int version) {
    Device::LimitVersion(version);
}

} // namespace Engine::Graphics
